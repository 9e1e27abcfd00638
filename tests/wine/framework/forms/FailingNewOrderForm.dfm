object FailingNewOrderForm: TFailingNewOrderForm
  ClientHeight = 120
  ClientWidth = 200
  OldCreateOrder = False
  OnCreate = FormCreate
end

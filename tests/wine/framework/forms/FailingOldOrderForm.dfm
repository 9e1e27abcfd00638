object FailingOldOrderForm: TFailingOldOrderForm
  ClientHeight = 120
  ClientWidth = 200
  OldCreateOrder = True
  OnCreate = FormCreate
end

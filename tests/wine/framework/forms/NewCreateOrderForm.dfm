object NewCreateOrderForm: TNewCreateOrderForm
  ClientHeight = 120
  ClientWidth = 200
  OldCreateOrder = False
  OnCreate = FormCreate
  Tag = 7
end

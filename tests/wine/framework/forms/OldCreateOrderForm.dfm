object OldCreateOrderForm: TOldCreateOrderForm
  ClientHeight = 120
  ClientWidth = 200
  OldCreateOrder = True
  OnCreate = FormCreate
  Tag = 7
end

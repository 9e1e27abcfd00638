object UnknownHandlerForm: TUnknownHandlerForm
  ClientHeight = 120
  ClientWidth = 200
  OnCreate = NoSuchHandler
end

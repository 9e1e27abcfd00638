object MissingFrameHostForm: TMissingFrameHostForm
  ClientHeight = 300
  ClientWidth = 400
  inline MissingFrame1: TMissingFrame
    Left = 8
    Top = 8
  end
end

object FrameHostForm: TFrameHostForm
  ClientHeight = 300
  ClientWidth = 400
  inline TestFrame1: TTestFrame
    Left = 48
    Top = 176
    Width = 300
    Height = 120
    TabOrder = 0
    Visible = False
    ExplicitLeft = 48
    ExplicitTop = 176
    ExplicitWidth = 300
    ExplicitHeight = 120
    inherited Panel1: TLoadProbe
      Caption = 'Changed'
    end
  end
end

object TestFrame: TTestFrame
  Left = 0
  Top = 0
  Width = 200
  Height = 100
  TabOrder = 0
  object Panel1: TLoadProbe
    Left = 10
    Top = 10
    Width = 50
    Height = 20
    Caption = 'Own'
  end
end

object DoubledTextHeightForm: TDoubledTextHeightForm
  ClientHeight = 300
  ClientWidth = 400
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  PixelsPerInch = 96
  TextHeight = 26
  object Button1: TButton
    Left = 20
    Top = 40
    Width = 100
    Height = 60
    Caption = 'Button1'
  end
end

object SizedForm: TSizedForm
  Left = 250
  Top = 200
  Caption = 'Sized form'
  ClientHeight = 606
  ClientWidth = 681
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  Position = poScreenCenter
  Tag = 3
end

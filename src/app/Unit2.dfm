object TMSFrame2: TTMSFrame2
  Left = 0
  Top = 0
  Width = 574
  Height = 395
  TabOrder = 0
  object AdvPolyList2: TAdvPolyList
    Left = 161
    Top = 0
    Width = 413
    Height = 395
    Align = alClient
    TabOrder = 2
    HorzScrollBar.Visible = False
    VertScrollBar.Visible = False
    BorderMode = bmTransition
    BorderTypes = []
    DoubleBuffered = True
    List.Appearance.Normal.Color = clNone
    List.Appearance.Normal.ColorTo = clNone
    List.Appearance.Normal.ColorMirror = clNone
    List.Appearance.Normal.ColorMirrorTo = clNone
    List.Appearance.Normal.BorderColor = clNone
    List.Appearance.Normal.Rounding = 2
    List.Appearance.Normal.ShadowOffset = 0
    List.Appearance.Hovered.Color = 9102333
    List.Appearance.Hovered.ColorTo = clNone
    List.Appearance.Hovered.ColorMirror = clNone
    List.Appearance.Hovered.ColorMirrorTo = clNone
    List.Appearance.Hovered.BorderColor = 6344178
    List.Appearance.Hovered.Rounding = 2
    List.Appearance.Hovered.ShadowOffset = 0
    List.Appearance.Hovered.Glow = gmGradient
    List.Appearance.Down.Color = 7067902
    List.Appearance.Down.ColorTo = clNone
    List.Appearance.Down.ColorMirror = clNone
    List.Appearance.Down.ColorMirrorTo = clNone
    List.Appearance.Down.BorderColor = 3181250
    List.Appearance.Down.Rounding = 2
    List.Appearance.Down.ShadowOffset = 0
    List.Appearance.Down.Glow = gmGradient
    List.Appearance.Selected.Color = 4579838
    List.Appearance.Selected.ColorTo = clNone
    List.Appearance.Selected.ColorMirror = clNone
    List.Appearance.Selected.ColorMirrorTo = clNone
    List.Appearance.Selected.BorderColor = 5218510
    List.Appearance.Selected.Rounding = 2
    List.Appearance.Selected.ShadowOffset = 0
    List.Appearance.Selected.Glow = gmGradient
    List.Appearance.Disabled.BorderColor = clNone
    List.Appearance.Disabled.Glow = gmGradient
    List.Appearance.ButtonNormal.Color = clWhite
    List.Appearance.ButtonNormal.ColorTo = 15855597
    List.Appearance.ButtonNormal.GradientMirrorType = gtNone
    List.Appearance.ButtonNormal.BorderColor = 15592940
    List.Appearance.ButtonDown.Color = 7067902
    List.Appearance.ButtonDown.ColorTo = clNone
    List.Appearance.ButtonDown.ColorMirror = clNone
    List.Appearance.ButtonDown.ColorMirrorTo = clNone
    List.Appearance.ButtonDown.BorderColor = 3181250
    List.Appearance.ButtonDown.Rounding = 2
    List.Appearance.ButtonDown.ShadowOffset = 0
    List.Appearance.ButtonDown.Glow = gmGradient
    List.Appearance.ButtonHovered.Color = 9102333
    List.Appearance.ButtonHovered.ColorTo = clNone
    List.Appearance.ButtonHovered.ColorMirror = clNone
    List.Appearance.ButtonHovered.ColorMirrorTo = clNone
    List.Appearance.ButtonHovered.BorderColor = 6344178
    List.Appearance.ButtonHovered.Rounding = 2
    List.Appearance.ButtonHovered.ShadowOffset = 0
    List.Appearance.ButtonHovered.Glow = gmGradient
    List.Appearance.ButtonSelected.Color = 4579838
    List.Appearance.ButtonSelected.ColorTo = clNone
    List.Appearance.ButtonSelected.ColorMirror = clNone
    List.Appearance.ButtonSelected.ColorMirrorTo = clNone
    List.Appearance.ButtonSelected.BorderColor = 5218510
    List.Appearance.ButtonSelected.Rounding = 2
    List.Appearance.ButtonSelected.ShadowOffset = 0
    List.Appearance.ButtonSelected.Glow = gmGradient
    List.Appearance.ButtonDisabled.BorderColor = clNone
    List.Appearance.ButtonDisabled.Glow = gmGradient
    List.Appearance.NormalFont.Charset = DEFAULT_CHARSET
    List.Appearance.NormalFont.Color = clWindowText
    List.Appearance.NormalFont.Height = -11
    List.Appearance.NormalFont.Name = 'Tahoma'
    List.Appearance.NormalFont.Style = []
    List.Appearance.DownFont.Charset = DEFAULT_CHARSET
    List.Appearance.DownFont.Color = clWindowText
    List.Appearance.DownFont.Height = -11
    List.Appearance.DownFont.Name = 'Tahoma'
    List.Appearance.DownFont.Style = []
    List.Appearance.DisabledFont.Charset = DEFAULT_CHARSET
    List.Appearance.DisabledFont.Color = clWindowText
    List.Appearance.DisabledFont.Height = -11
    List.Appearance.DisabledFont.Name = 'Tahoma'
    List.Appearance.DisabledFont.Style = []
    List.Appearance.HoveredFont.Charset = DEFAULT_CHARSET
    List.Appearance.HoveredFont.Color = clWindowText
    List.Appearance.HoveredFont.Height = -11
    List.Appearance.HoveredFont.Name = 'Tahoma'
    List.Appearance.HoveredFont.Style = []
    List.Appearance.SelectedFont.Charset = DEFAULT_CHARSET
    List.Appearance.SelectedFont.Color = clWindowText
    List.Appearance.SelectedFont.Height = -11
    List.Appearance.SelectedFont.Name = 'Tahoma'
    List.Appearance.SelectedFont.Style = []
    Fill.Color = clWhite
    Fill.ColorTo = clWhite
    Fill.ColorMirror = clNone
    Fill.ColorMirrorTo = clNone
    Fill.BorderColor = clSilver
    Fill.Rounding = 0
    Fill.ShadowOffset = 0
    object TextItem4: TTextItem
      Index = 0
      Caption = 'Menu Item 2 Sub Item 1'
      Tag = 0
      X = 3
      Y = 3
      Width = 406
      Level = 0
      DescriptionMargin.Top = 0
      Status.Caption = '0'
      Status.Hint = 'Status Hint'
      Status.OffsetLeft = 14
      Status.OffsetTop = -6
      Status.Appearance.Fill.Color = clRed
      Status.Appearance.Fill.ColorMirror = clNone
      Status.Appearance.Fill.ColorMirrorTo = clNone
      Status.Appearance.Fill.GradientType = gtSolid
      Status.Appearance.Fill.BorderColor = clGray
      Status.Appearance.Fill.Rounding = 0
      Status.Appearance.Fill.ShadowOffset = 0
      Status.Appearance.Font.Charset = DEFAULT_CHARSET
      Status.Appearance.Font.Color = clWhite
      Status.Appearance.Font.Height = -11
      Status.Appearance.Font.Name = 'Tahoma'
      Status.Appearance.Font.Style = []
    end
    object TextItem5: TTextItem
      Index = 1
      Caption = 'Menu Item 2 Sub Item 2'
      Tag = 0
      X = 3
      Y = 38
      Width = 406
      Level = 0
      DescriptionMargin.Top = 0
      Status.Caption = '0'
      Status.Hint = 'Status Hint'
      Status.OffsetLeft = 14
      Status.OffsetTop = -6
      Status.Appearance.Fill.Color = clRed
      Status.Appearance.Fill.ColorMirror = clNone
      Status.Appearance.Fill.ColorMirrorTo = clNone
      Status.Appearance.Fill.GradientType = gtSolid
      Status.Appearance.Fill.BorderColor = clGray
      Status.Appearance.Fill.Rounding = 0
      Status.Appearance.Fill.ShadowOffset = 0
      Status.Appearance.Font.Charset = DEFAULT_CHARSET
      Status.Appearance.Font.Color = clWhite
      Status.Appearance.Font.Height = -11
      Status.Appearance.Font.Name = 'Tahoma'
      Status.Appearance.Font.Style = []
    end
    object TextItem6: TTextItem
      Index = 2
      Caption = 'Menu Item 2 Sub Item 3'
      Tag = 0
      X = 3
      Y = 73
      Width = 406
      Level = 0
      DescriptionMargin.Top = 0
      Status.Caption = '0'
      Status.Hint = 'Status Hint'
      Status.OffsetLeft = 14
      Status.OffsetTop = -6
      Status.Appearance.Fill.Color = clRed
      Status.Appearance.Fill.ColorMirror = clNone
      Status.Appearance.Fill.ColorMirrorTo = clNone
      Status.Appearance.Fill.GradientType = gtSolid
      Status.Appearance.Fill.BorderColor = clGray
      Status.Appearance.Fill.Rounding = 0
      Status.Appearance.Fill.ShadowOffset = 0
      Status.Appearance.Font.Charset = DEFAULT_CHARSET
      Status.Appearance.Font.Color = clWhite
      Status.Appearance.Font.Height = -11
      Status.Appearance.Font.Name = 'Tahoma'
      Status.Appearance.Font.Style = []
    end
  end
  object AdvPolyList3: TAdvPolyList
    Left = 161
    Top = 0
    Width = 413
    Height = 395
    Align = alClient
    TabOrder = 3
    HorzScrollBar.Visible = False
    VertScrollBar.Visible = False
    BorderMode = bmTransition
    BorderTypes = []
    DoubleBuffered = True
    List.Appearance.Normal.Color = clNone
    List.Appearance.Normal.ColorTo = clNone
    List.Appearance.Normal.ColorMirror = clNone
    List.Appearance.Normal.ColorMirrorTo = clNone
    List.Appearance.Normal.BorderColor = clNone
    List.Appearance.Normal.Rounding = 2
    List.Appearance.Normal.ShadowOffset = 0
    List.Appearance.Hovered.Color = 9102333
    List.Appearance.Hovered.ColorTo = clNone
    List.Appearance.Hovered.ColorMirror = clNone
    List.Appearance.Hovered.ColorMirrorTo = clNone
    List.Appearance.Hovered.BorderColor = 6344178
    List.Appearance.Hovered.Rounding = 2
    List.Appearance.Hovered.ShadowOffset = 0
    List.Appearance.Hovered.Glow = gmGradient
    List.Appearance.Down.Color = 7067902
    List.Appearance.Down.ColorTo = clNone
    List.Appearance.Down.ColorMirror = clNone
    List.Appearance.Down.ColorMirrorTo = clNone
    List.Appearance.Down.BorderColor = 3181250
    List.Appearance.Down.Rounding = 2
    List.Appearance.Down.ShadowOffset = 0
    List.Appearance.Down.Glow = gmGradient
    List.Appearance.Selected.Color = 4579838
    List.Appearance.Selected.ColorTo = clNone
    List.Appearance.Selected.ColorMirror = clNone
    List.Appearance.Selected.ColorMirrorTo = clNone
    List.Appearance.Selected.BorderColor = 5218510
    List.Appearance.Selected.Rounding = 2
    List.Appearance.Selected.ShadowOffset = 0
    List.Appearance.Selected.Glow = gmGradient
    List.Appearance.Disabled.BorderColor = clNone
    List.Appearance.Disabled.Glow = gmGradient
    List.Appearance.ButtonNormal.Color = clWhite
    List.Appearance.ButtonNormal.ColorTo = 15855597
    List.Appearance.ButtonNormal.GradientMirrorType = gtNone
    List.Appearance.ButtonNormal.BorderColor = 15592940
    List.Appearance.ButtonDown.Color = 7067902
    List.Appearance.ButtonDown.ColorTo = clNone
    List.Appearance.ButtonDown.ColorMirror = clNone
    List.Appearance.ButtonDown.ColorMirrorTo = clNone
    List.Appearance.ButtonDown.BorderColor = 3181250
    List.Appearance.ButtonDown.Rounding = 2
    List.Appearance.ButtonDown.ShadowOffset = 0
    List.Appearance.ButtonDown.Glow = gmGradient
    List.Appearance.ButtonHovered.Color = 9102333
    List.Appearance.ButtonHovered.ColorTo = clNone
    List.Appearance.ButtonHovered.ColorMirror = clNone
    List.Appearance.ButtonHovered.ColorMirrorTo = clNone
    List.Appearance.ButtonHovered.BorderColor = 6344178
    List.Appearance.ButtonHovered.Rounding = 2
    List.Appearance.ButtonHovered.ShadowOffset = 0
    List.Appearance.ButtonHovered.Glow = gmGradient
    List.Appearance.ButtonSelected.Color = 4579838
    List.Appearance.ButtonSelected.ColorTo = clNone
    List.Appearance.ButtonSelected.ColorMirror = clNone
    List.Appearance.ButtonSelected.ColorMirrorTo = clNone
    List.Appearance.ButtonSelected.BorderColor = 5218510
    List.Appearance.ButtonSelected.Rounding = 2
    List.Appearance.ButtonSelected.ShadowOffset = 0
    List.Appearance.ButtonSelected.Glow = gmGradient
    List.Appearance.ButtonDisabled.BorderColor = clNone
    List.Appearance.ButtonDisabled.Glow = gmGradient
    List.Appearance.NormalFont.Charset = DEFAULT_CHARSET
    List.Appearance.NormalFont.Color = clWindowText
    List.Appearance.NormalFont.Height = -11
    List.Appearance.NormalFont.Name = 'Tahoma'
    List.Appearance.NormalFont.Style = []
    List.Appearance.DownFont.Charset = DEFAULT_CHARSET
    List.Appearance.DownFont.Color = clWindowText
    List.Appearance.DownFont.Height = -11
    List.Appearance.DownFont.Name = 'Tahoma'
    List.Appearance.DownFont.Style = []
    List.Appearance.DisabledFont.Charset = DEFAULT_CHARSET
    List.Appearance.DisabledFont.Color = clWindowText
    List.Appearance.DisabledFont.Height = -11
    List.Appearance.DisabledFont.Name = 'Tahoma'
    List.Appearance.DisabledFont.Style = []
    List.Appearance.HoveredFont.Charset = DEFAULT_CHARSET
    List.Appearance.HoveredFont.Color = clWindowText
    List.Appearance.HoveredFont.Height = -11
    List.Appearance.HoveredFont.Name = 'Tahoma'
    List.Appearance.HoveredFont.Style = []
    List.Appearance.SelectedFont.Charset = DEFAULT_CHARSET
    List.Appearance.SelectedFont.Color = clWindowText
    List.Appearance.SelectedFont.Height = -11
    List.Appearance.SelectedFont.Name = 'Tahoma'
    List.Appearance.SelectedFont.Style = []
    Fill.Color = clWhite
    Fill.ColorTo = clWhite
    Fill.ColorMirror = clNone
    Fill.ColorMirrorTo = clNone
    Fill.BorderColor = clSilver
    Fill.Rounding = 0
    Fill.ShadowOffset = 0
    object TextItem7: TTextItem
      Index = 0
      Caption = 'Menu Item 3 Sub Item 1'
      Tag = 0
      X = 3
      Y = 3
      Width = 406
      Level = 0
      DescriptionMargin.Top = 0
      Status.Caption = '0'
      Status.Hint = 'Status Hint'
      Status.OffsetLeft = 14
      Status.OffsetTop = -6
      Status.Appearance.Fill.Color = clRed
      Status.Appearance.Fill.ColorMirror = clNone
      Status.Appearance.Fill.ColorMirrorTo = clNone
      Status.Appearance.Fill.GradientType = gtSolid
      Status.Appearance.Fill.BorderColor = clGray
      Status.Appearance.Fill.Rounding = 0
      Status.Appearance.Fill.ShadowOffset = 0
      Status.Appearance.Font.Charset = DEFAULT_CHARSET
      Status.Appearance.Font.Color = clWhite
      Status.Appearance.Font.Height = -11
      Status.Appearance.Font.Name = 'Tahoma'
      Status.Appearance.Font.Style = []
    end
    object TextItem8: TTextItem
      Index = 1
      Caption = 'Menu Item 3 Sub Item 2'
      Tag = 0
      X = 3
      Y = 38
      Width = 406
      Level = 0
      DescriptionMargin.Top = 0
      Status.Caption = '0'
      Status.Hint = 'Status Hint'
      Status.OffsetLeft = 14
      Status.OffsetTop = -6
      Status.Appearance.Fill.Color = clRed
      Status.Appearance.Fill.ColorMirror = clNone
      Status.Appearance.Fill.ColorMirrorTo = clNone
      Status.Appearance.Fill.GradientType = gtSolid
      Status.Appearance.Fill.BorderColor = clGray
      Status.Appearance.Fill.Rounding = 0
      Status.Appearance.Fill.ShadowOffset = 0
      Status.Appearance.Font.Charset = DEFAULT_CHARSET
      Status.Appearance.Font.Color = clWhite
      Status.Appearance.Font.Height = -11
      Status.Appearance.Font.Name = 'Tahoma'
      Status.Appearance.Font.Style = []
    end
    object TextItem9: TTextItem
      Index = 2
      Caption = 'Menu Item 3 Sub Item 3'
      Tag = 0
      X = 3
      Y = 73
      Width = 406
      Level = 0
      DescriptionMargin.Top = 0
      Status.Caption = '0'
      Status.Hint = 'Status Hint'
      Status.OffsetLeft = 14
      Status.OffsetTop = -6
      Status.Appearance.Fill.Color = clRed
      Status.Appearance.Fill.ColorMirror = clNone
      Status.Appearance.Fill.ColorMirrorTo = clNone
      Status.Appearance.Fill.GradientType = gtSolid
      Status.Appearance.Fill.BorderColor = clGray
      Status.Appearance.Fill.Rounding = 0
      Status.Appearance.Fill.ShadowOffset = 0
      Status.Appearance.Font.Charset = DEFAULT_CHARSET
      Status.Appearance.Font.Color = clWhite
      Status.Appearance.Font.Height = -11
      Status.Appearance.Font.Name = 'Tahoma'
      Status.Appearance.Font.Style = []
    end
  end
  object AdvPolyList1: TAdvPolyList
    Left = 161
    Top = 0
    Width = 413
    Height = 395
    Align = alClient
    TabOrder = 1
    HorzScrollBar.Visible = False
    VertScrollBar.Visible = False
    BorderMode = bmTransition
    BorderTypes = []
    DoubleBuffered = True
    List.Appearance.Normal.Color = clNone
    List.Appearance.Normal.ColorTo = clNone
    List.Appearance.Normal.ColorMirror = clNone
    List.Appearance.Normal.ColorMirrorTo = clNone
    List.Appearance.Normal.BorderColor = clNone
    List.Appearance.Normal.Rounding = 2
    List.Appearance.Normal.ShadowOffset = 0
    List.Appearance.Hovered.Color = 9102333
    List.Appearance.Hovered.ColorTo = clNone
    List.Appearance.Hovered.ColorMirror = clNone
    List.Appearance.Hovered.ColorMirrorTo = clNone
    List.Appearance.Hovered.BorderColor = 6344178
    List.Appearance.Hovered.Rounding = 2
    List.Appearance.Hovered.ShadowOffset = 0
    List.Appearance.Hovered.Glow = gmGradient
    List.Appearance.Down.Color = 7067902
    List.Appearance.Down.ColorTo = clNone
    List.Appearance.Down.ColorMirror = clNone
    List.Appearance.Down.ColorMirrorTo = clNone
    List.Appearance.Down.BorderColor = 3181250
    List.Appearance.Down.Rounding = 2
    List.Appearance.Down.ShadowOffset = 0
    List.Appearance.Down.Glow = gmGradient
    List.Appearance.Selected.Color = 4579838
    List.Appearance.Selected.ColorTo = clNone
    List.Appearance.Selected.ColorMirror = clNone
    List.Appearance.Selected.ColorMirrorTo = clNone
    List.Appearance.Selected.BorderColor = 5218510
    List.Appearance.Selected.Rounding = 2
    List.Appearance.Selected.ShadowOffset = 0
    List.Appearance.Selected.Glow = gmGradient
    List.Appearance.Disabled.BorderColor = clNone
    List.Appearance.Disabled.Glow = gmGradient
    List.Appearance.ButtonNormal.Color = clWhite
    List.Appearance.ButtonNormal.ColorTo = 15855597
    List.Appearance.ButtonNormal.GradientMirrorType = gtNone
    List.Appearance.ButtonNormal.BorderColor = 15592940
    List.Appearance.ButtonDown.Color = 7067902
    List.Appearance.ButtonDown.ColorTo = clNone
    List.Appearance.ButtonDown.ColorMirror = clNone
    List.Appearance.ButtonDown.ColorMirrorTo = clNone
    List.Appearance.ButtonDown.BorderColor = 3181250
    List.Appearance.ButtonDown.Rounding = 2
    List.Appearance.ButtonDown.ShadowOffset = 0
    List.Appearance.ButtonDown.Glow = gmGradient
    List.Appearance.ButtonHovered.Color = 9102333
    List.Appearance.ButtonHovered.ColorTo = clNone
    List.Appearance.ButtonHovered.ColorMirror = clNone
    List.Appearance.ButtonHovered.ColorMirrorTo = clNone
    List.Appearance.ButtonHovered.BorderColor = 6344178
    List.Appearance.ButtonHovered.Rounding = 2
    List.Appearance.ButtonHovered.ShadowOffset = 0
    List.Appearance.ButtonHovered.Glow = gmGradient
    List.Appearance.ButtonSelected.Color = 4579838
    List.Appearance.ButtonSelected.ColorTo = clNone
    List.Appearance.ButtonSelected.ColorMirror = clNone
    List.Appearance.ButtonSelected.ColorMirrorTo = clNone
    List.Appearance.ButtonSelected.BorderColor = 5218510
    List.Appearance.ButtonSelected.Rounding = 2
    List.Appearance.ButtonSelected.ShadowOffset = 0
    List.Appearance.ButtonSelected.Glow = gmGradient
    List.Appearance.ButtonDisabled.BorderColor = clNone
    List.Appearance.ButtonDisabled.Glow = gmGradient
    List.Appearance.NormalFont.Charset = DEFAULT_CHARSET
    List.Appearance.NormalFont.Color = clWindowText
    List.Appearance.NormalFont.Height = -11
    List.Appearance.NormalFont.Name = 'Tahoma'
    List.Appearance.NormalFont.Style = []
    List.Appearance.DownFont.Charset = DEFAULT_CHARSET
    List.Appearance.DownFont.Color = clWindowText
    List.Appearance.DownFont.Height = -11
    List.Appearance.DownFont.Name = 'Tahoma'
    List.Appearance.DownFont.Style = []
    List.Appearance.DisabledFont.Charset = DEFAULT_CHARSET
    List.Appearance.DisabledFont.Color = clWindowText
    List.Appearance.DisabledFont.Height = -11
    List.Appearance.DisabledFont.Name = 'Tahoma'
    List.Appearance.DisabledFont.Style = []
    List.Appearance.HoveredFont.Charset = DEFAULT_CHARSET
    List.Appearance.HoveredFont.Color = clWindowText
    List.Appearance.HoveredFont.Height = -11
    List.Appearance.HoveredFont.Name = 'Tahoma'
    List.Appearance.HoveredFont.Style = []
    List.Appearance.SelectedFont.Charset = DEFAULT_CHARSET
    List.Appearance.SelectedFont.Color = clWindowText
    List.Appearance.SelectedFont.Height = -11
    List.Appearance.SelectedFont.Name = 'Tahoma'
    List.Appearance.SelectedFont.Style = []
    Fill.Color = clWhite
    Fill.ColorTo = clWhite
    Fill.ColorMirror = clNone
    Fill.ColorMirrorTo = clNone
    Fill.BorderColor = clSilver
    Fill.Rounding = 0
    Fill.ShadowOffset = 0
    object TextItem1: TTextItem
      Index = 0
      Caption = 'Menu Item 1 Sub Item 1'
      Tag = 0
      X = 3
      Y = 3
      Width = 406
      Level = 0
      DescriptionMargin.Top = 0
      Status.Caption = '0'
      Status.Hint = 'Status Hint'
      Status.OffsetLeft = 14
      Status.OffsetTop = -6
      Status.Appearance.Fill.Color = clRed
      Status.Appearance.Fill.ColorMirror = clNone
      Status.Appearance.Fill.ColorMirrorTo = clNone
      Status.Appearance.Fill.GradientType = gtSolid
      Status.Appearance.Fill.BorderColor = clGray
      Status.Appearance.Fill.Rounding = 0
      Status.Appearance.Fill.ShadowOffset = 0
      Status.Appearance.Font.Charset = DEFAULT_CHARSET
      Status.Appearance.Font.Color = clWhite
      Status.Appearance.Font.Height = -11
      Status.Appearance.Font.Name = 'Tahoma'
      Status.Appearance.Font.Style = []
    end
    object TextItem2: TTextItem
      Index = 1
      Caption = 'Menu Item 1 Sub Item 2'
      Tag = 0
      X = 3
      Y = 38
      Width = 406
      Level = 0
      DescriptionMargin.Top = 0
      Status.Caption = '0'
      Status.Hint = 'Status Hint'
      Status.OffsetLeft = 14
      Status.OffsetTop = -6
      Status.Appearance.Fill.Color = clRed
      Status.Appearance.Fill.ColorMirror = clNone
      Status.Appearance.Fill.ColorMirrorTo = clNone
      Status.Appearance.Fill.GradientType = gtSolid
      Status.Appearance.Fill.BorderColor = clGray
      Status.Appearance.Fill.Rounding = 0
      Status.Appearance.Fill.ShadowOffset = 0
      Status.Appearance.Font.Charset = DEFAULT_CHARSET
      Status.Appearance.Font.Color = clWhite
      Status.Appearance.Font.Height = -11
      Status.Appearance.Font.Name = 'Tahoma'
      Status.Appearance.Font.Style = []
    end
    object TextItem3: TTextItem
      Index = 2
      Caption = 'Menu Item 1 Sub Item 3'
      Tag = 0
      X = 3
      Y = 73
      Width = 406
      Level = 0
      DescriptionMargin.Top = 0
      Status.Caption = '0'
      Status.Hint = 'Status Hint'
      Status.OffsetLeft = 14
      Status.OffsetTop = -6
      Status.Appearance.Fill.Color = clRed
      Status.Appearance.Fill.ColorMirror = clNone
      Status.Appearance.Fill.ColorMirrorTo = clNone
      Status.Appearance.Fill.GradientType = gtSolid
      Status.Appearance.Fill.BorderColor = clGray
      Status.Appearance.Fill.Rounding = 0
      Status.Appearance.Fill.ShadowOffset = 0
      Status.Appearance.Font.Charset = DEFAULT_CHARSET
      Status.Appearance.Font.Color = clWhite
      Status.Appearance.Font.Height = -11
      Status.Appearance.Font.Name = 'Tahoma'
      Status.Appearance.Font.Style = []
    end
  end
  object AppMenu1: TAdvPolyMenu
    Left = 0
    Top = 0
    Width = 161
    Height = 395
    Align = alLeft
    TabOrder = 0
    HorzScrollBar.Visible = False
    VertScrollBar.Visible = False
    VertScrollBar.Range = 392
    VertScrollBar.ThumbSize = 390
    BorderMode = bmTransition
    BorderTypes = [btNormalRight]
    Ctl3D = False
    ParentCtl3D = False
    DoubleBuffered = True
    ListMargins.Left = 0
    ListMargins.Right = 0
    IsMainMenu = True
    PictureContainer = GDIPPictureContainer1
    List.Appearance.PictureContainer = GDIPPictureContainer1
    OnItemSelect = AdvVerticalPolyList2ItemSelect
    List.Appearance.Normal.Color = clNone
    List.Appearance.Normal.ColorTo = clNone
    List.Appearance.Normal.ColorMirror = clNone
    List.Appearance.Normal.ColorMirrorTo = clNone
    List.Appearance.Normal.GradientMirrorType = gtVertical
    List.Appearance.Normal.BorderColor = clNone
    List.Appearance.Normal.Rounding = 2
    List.Appearance.Normal.ShadowOffset = 0
    List.Appearance.Hovered.Color = 16576226
    List.Appearance.Hovered.ColorTo = clNone
    List.Appearance.Hovered.ColorMirror = clNone
    List.Appearance.Hovered.ColorMirrorTo = clNone
    List.Appearance.Hovered.GradientMirrorType = gtVertical
    List.Appearance.Hovered.BorderColor = 14712146
    List.Appearance.Hovered.Rounding = 2
    List.Appearance.Hovered.RoundingType = rtNone
    List.Appearance.Hovered.ShadowOffset = 0
    List.Appearance.Hovered.Opacity = 77
    List.Appearance.Hovered.Glow = gmGradient
    List.Appearance.Down.Color = 16306614
    List.Appearance.Down.ColorTo = clNone
    List.Appearance.Down.ColorMirror = clNone
    List.Appearance.Down.ColorMirrorTo = clNone
    List.Appearance.Down.GradientMirrorType = gtVertical
    List.Appearance.Down.BorderColor = 14712146
    List.Appearance.Down.Rounding = 2
    List.Appearance.Down.RoundingType = rtNone
    List.Appearance.Down.ShadowOffset = 0
    List.Appearance.Down.Opacity = 77
    List.Appearance.Down.Glow = gmGradient
    List.Appearance.Selected.Color = 12474896
    List.Appearance.Selected.ColorTo = clNone
    List.Appearance.Selected.ColorMirror = clNone
    List.Appearance.Selected.ColorMirrorTo = clNone
    List.Appearance.Selected.GradientMirrorType = gtVertical
    List.Appearance.Selected.BorderColor = 9912071
    List.Appearance.Selected.Rounding = 2
    List.Appearance.Selected.RoundingType = rtNone
    List.Appearance.Selected.ShadowOffset = 0
    List.Appearance.Selected.Glow = gmRadialGradient
    List.Appearance.Selected.GlowGradientColor = 11620365
    List.Appearance.Selected.GlowRadialColor = 16030809
    List.Appearance.Disabled.ColorMirror = clNone
    List.Appearance.Disabled.ColorMirrorTo = clNone
    List.Appearance.Disabled.BorderColor = clNone
    List.Appearance.Disabled.Glow = gmGradient
    List.Appearance.ButtonNormal.Color = clWhite
    List.Appearance.ButtonNormal.ColorTo = 15855597
    List.Appearance.ButtonNormal.GradientMirrorType = gtNone
    List.Appearance.ButtonNormal.BorderColor = 15592940
    List.Appearance.ButtonDown.Color = 7067902
    List.Appearance.ButtonDown.BorderColor = 3181250
    List.Appearance.ButtonHovered.Color = 9102333
    List.Appearance.ButtonHovered.BorderColor = 6344178
    List.Appearance.ButtonSelected.Color = 4579838
    List.Appearance.ButtonSelected.BorderColor = 5218510
    List.Appearance.ButtonDisabled.ColorMirror = clNone
    List.Appearance.ButtonDisabled.ColorMirrorTo = clNone
    List.Appearance.ButtonDisabled.BorderColor = clNone
    List.Appearance.NormalFont.Charset = DEFAULT_CHARSET
    List.Appearance.NormalFont.Color = clWindowText
    List.Appearance.NormalFont.Height = -11
    List.Appearance.NormalFont.Name = 'Tahoma'
    List.Appearance.NormalFont.Style = []
    List.Appearance.DownFont.Charset = DEFAULT_CHARSET
    List.Appearance.DownFont.Color = clWindowText
    List.Appearance.DownFont.Height = -11
    List.Appearance.DownFont.Name = 'Tahoma'
    List.Appearance.DownFont.Style = []
    List.Appearance.DisabledFont.Charset = DEFAULT_CHARSET
    List.Appearance.DisabledFont.Color = clWindowText
    List.Appearance.DisabledFont.Height = -11
    List.Appearance.DisabledFont.Name = 'Tahoma'
    List.Appearance.DisabledFont.Style = []
    List.Appearance.HoveredFont.Charset = DEFAULT_CHARSET
    List.Appearance.HoveredFont.Color = clWindowText
    List.Appearance.HoveredFont.Height = -11
    List.Appearance.HoveredFont.Name = 'Tahoma'
    List.Appearance.HoveredFont.Style = []
    List.Appearance.SelectedFont.Charset = DEFAULT_CHARSET
    List.Appearance.SelectedFont.Color = clWhite
    List.Appearance.SelectedFont.Height = -11
    List.Appearance.SelectedFont.Name = 'Tahoma'
    List.Appearance.SelectedFont.Style = []
    Fill.Color = 16578029
    Fill.ColorTo = 15917524
    Fill.ColorMirror = clNone
    Fill.ColorMirrorTo = clNone
    Fill.GradientMirrorType = gtVertical
    Fill.BorderColor = 13349273
    Fill.Rounding = 0
    Fill.ShadowOffset = 0
    object ImageTextItem1: TImageTextItem
      Index = 0
      Caption = 'Save'
      Tag = 0
      Y = 3
      Width = 160
      Level = 0
      Selectable = False
      ImageName = 'save.png'
      ImageWidth = 16
      ImageHeight = 16
      Spacing = 20
      DescriptionMargin.Top = 0
      Image.Data = {@ '../../res/Placeholder.png'}
      Status.Caption = '0'
      Status.Hint = 'Status Hint'
      Status.OffsetLeft = 14
      Status.OffsetTop = -6
      Status.Appearance.Fill.Color = clRed
      Status.Appearance.Fill.ColorMirror = clNone
      Status.Appearance.Fill.ColorMirrorTo = clNone
      Status.Appearance.Fill.GradientType = gtSolid
      Status.Appearance.Fill.BorderColor = clGray
      Status.Appearance.Fill.Rounding = 0
      Status.Appearance.Fill.ShadowOffset = 0
      Status.Appearance.Font.Charset = DEFAULT_CHARSET
      Status.Appearance.Font.Color = clWhite
      Status.Appearance.Font.Height = -11
      Status.Appearance.Font.Name = 'Tahoma'
      Status.Appearance.Font.Style = []
    end
    object ImageTextItem3: TImageTextItem
      Index = 1
      Caption = 'Save As'
      Tag = 0
      Y = 38
      Width = 160
      Level = 0
      Selectable = False
      ImageName = 'saveas.png'
      ImageWidth = 16
      ImageHeight = 16
      Spacing = 20
      DescriptionMargin.Top = 0
      Image.Data = {@ '../../res/Placeholder.png'}
      Status.Caption = '0'
      Status.Hint = 'Status Hint'
      Status.OffsetLeft = 14
      Status.OffsetTop = -6
      Status.Appearance.Fill.Color = clRed
      Status.Appearance.Fill.ColorMirror = clNone
      Status.Appearance.Fill.ColorMirrorTo = clNone
      Status.Appearance.Fill.GradientType = gtSolid
      Status.Appearance.Fill.BorderColor = clGray
      Status.Appearance.Fill.Rounding = 0
      Status.Appearance.Fill.ShadowOffset = 0
      Status.Appearance.Font.Charset = DEFAULT_CHARSET
      Status.Appearance.Font.Color = clWhite
      Status.Appearance.Font.Height = -11
      Status.Appearance.Font.Name = 'Tahoma'
      Status.Appearance.Font.Style = []
    end
    object ImageTextItem2: TImageTextItem
      Index = 2
      Caption = 'Open'
      Tag = 0
      Y = 73
      Width = 160
      Level = 0
      Selectable = False
      ImageName = 'open.png'
      ImageWidth = 16
      ImageHeight = 14
      Spacing = 20
      DescriptionMargin.Top = 0
      Image.Data = {@ '../../res/Placeholder.png'}
      Status.Caption = '0'
      Status.Hint = 'Status Hint'
      Status.OffsetLeft = 14
      Status.OffsetTop = -6
      Status.Appearance.Fill.Color = clRed
      Status.Appearance.Fill.ColorMirror = clNone
      Status.Appearance.Fill.ColorMirrorTo = clNone
      Status.Appearance.Fill.GradientType = gtSolid
      Status.Appearance.Fill.BorderColor = clGray
      Status.Appearance.Fill.Rounding = 0
      Status.Appearance.Fill.ShadowOffset = 0
      Status.Appearance.Font.Charset = DEFAULT_CHARSET
      Status.Appearance.Font.Color = clWhite
      Status.Appearance.Font.Height = -11
      Status.Appearance.Font.Name = 'Tahoma'
      Status.Appearance.Font.Style = []
    end
    object ImageTextItem4: TImageTextItem
      Index = 3
      Caption = 'Close'
      Tag = 0
      Y = 108
      Width = 160
      Level = 0
      Selectable = False
      ImageName = 'close.png'
      ImageWidth = 16
      ImageHeight = 14
      Spacing = 20
      DescriptionMargin.Top = 0
      Image.Data = {@ '../../res/Placeholder.png'}
      Status.Caption = '0'
      Status.Hint = 'Status Hint'
      Status.OffsetLeft = 14
      Status.OffsetTop = -6
      Status.Appearance.Fill.Color = clRed
      Status.Appearance.Fill.ColorMirror = clNone
      Status.Appearance.Fill.ColorMirrorTo = clNone
      Status.Appearance.Fill.GradientType = gtSolid
      Status.Appearance.Fill.BorderColor = clGray
      Status.Appearance.Fill.Rounding = 0
      Status.Appearance.Fill.ShadowOffset = 0
      Status.Appearance.Font.Charset = DEFAULT_CHARSET
      Status.Appearance.Font.Color = clWhite
      Status.Appearance.Font.Height = -11
      Status.Appearance.Font.Name = 'Tahoma'
      Status.Appearance.Font.Style = []
    end
    object WedgeItem7: TWedgeItem
      Index = 4
      Caption = 'Menu Item 1'
      Tag = 1
      Y = 143
      Width = 160
      Height = 40
      Level = 0
      CaptionMargin.Left = 40
      DescriptionMargin.Top = 0
      WedgeStates = [isSelected]
      Status.Caption = '0'
      Status.Hint = 'Status Hint'
      Status.OffsetLeft = 14
      Status.OffsetTop = -6
      Status.Appearance.Fill.Color = clRed
      Status.Appearance.Fill.ColorMirror = clNone
      Status.Appearance.Fill.ColorMirrorTo = clNone
      Status.Appearance.Fill.GradientType = gtSolid
      Status.Appearance.Fill.BorderColor = clGray
      Status.Appearance.Fill.Rounding = 0
      Status.Appearance.Fill.ShadowOffset = 0
      Status.Appearance.Font.Charset = DEFAULT_CHARSET
      Status.Appearance.Font.Color = clWhite
      Status.Appearance.Font.Height = -11
      Status.Appearance.Font.Name = 'Tahoma'
      Status.Appearance.Font.Style = []
    end
    object WedgeItem8: TWedgeItem
      Index = 5
      Caption = 'Menu Item 2'
      Tag = 2
      Y = 188
      Width = 160
      Height = 40
      Level = 0
      CaptionMargin.Left = 40
      DescriptionMargin.Top = 0
      WedgeStates = [isSelected]
      Status.Caption = '0'
      Status.Hint = 'Status Hint'
      Status.OffsetLeft = 14
      Status.OffsetTop = -6
      Status.Appearance.Fill.Color = clRed
      Status.Appearance.Fill.ColorMirror = clNone
      Status.Appearance.Fill.ColorMirrorTo = clNone
      Status.Appearance.Fill.GradientType = gtSolid
      Status.Appearance.Fill.BorderColor = clGray
      Status.Appearance.Fill.Rounding = 0
      Status.Appearance.Fill.ShadowOffset = 0
      Status.Appearance.Font.Charset = DEFAULT_CHARSET
      Status.Appearance.Font.Color = clWhite
      Status.Appearance.Font.Height = -11
      Status.Appearance.Font.Name = 'Tahoma'
      Status.Appearance.Font.Style = []
    end
    object WedgeItem9: TWedgeItem
      Index = 6
      Caption = 'Menu Item 3'
      Tag = 3
      Y = 233
      Width = 160
      Height = 40
      Level = 0
      CaptionMargin.Left = 40
      DescriptionMargin.Top = 0
      WedgeStates = [isSelected]
      Status.Caption = '0'
      Status.Hint = 'Status Hint'
      Status.OffsetLeft = 14
      Status.OffsetTop = -6
      Status.Appearance.Fill.Color = clRed
      Status.Appearance.Fill.ColorMirror = clNone
      Status.Appearance.Fill.ColorMirrorTo = clNone
      Status.Appearance.Fill.GradientType = gtSolid
      Status.Appearance.Fill.BorderColor = clGray
      Status.Appearance.Fill.Rounding = 0
      Status.Appearance.Fill.ShadowOffset = 0
      Status.Appearance.Font.Charset = DEFAULT_CHARSET
      Status.Appearance.Font.Color = clWhite
      Status.Appearance.Font.Height = -11
      Status.Appearance.Font.Name = 'Tahoma'
      Status.Appearance.Font.Style = []
    end
    object ImageTextItem5: TImageTextItem
      Index = 7
      Caption = 'Options'
      Tag = 0
      Y = 278
      Width = 160
      Level = 0
      Selectable = False
      ImageName = 'options.png'
      ImageWidth = 12
      ImageHeight = 16
      Spacing = 20
      DescriptionMargin.Top = 0
      Image.Data = {@ '../../res/Placeholder.png'}
      Status.Caption = '0'
      Status.Hint = 'Status Hint'
      Status.OffsetLeft = 14
      Status.OffsetTop = -6
      Status.Appearance.Fill.Color = clRed
      Status.Appearance.Fill.ColorMirror = clNone
      Status.Appearance.Fill.ColorMirrorTo = clNone
      Status.Appearance.Fill.GradientType = gtSolid
      Status.Appearance.Fill.BorderColor = clGray
      Status.Appearance.Fill.Rounding = 0
      Status.Appearance.Fill.ShadowOffset = 0
      Status.Appearance.Font.Charset = DEFAULT_CHARSET
      Status.Appearance.Font.Color = clWhite
      Status.Appearance.Font.Height = -11
      Status.Appearance.Font.Name = 'Tahoma'
      Status.Appearance.Font.Style = []
    end
    object ImageTextItem6: TImageTextItem
      Index = 8
      Caption = 'Exit'
      Tag = 0
      Y = 313
      Width = 160
      Level = 0
      Selectable = False
      ImageName = 'closebutton.png'
      ImageWidth = 16
      ImageHeight = 16
      Spacing = 20
      DescriptionMargin.Top = 0
      Image.Data = {@ '../../res/Placeholder.png'}
      Status.Caption = '0'
      Status.Hint = 'Status Hint'
      Status.OffsetLeft = 14
      Status.OffsetTop = -6
      Status.Appearance.Fill.Color = clRed
      Status.Appearance.Fill.ColorMirror = clNone
      Status.Appearance.Fill.ColorMirrorTo = clNone
      Status.Appearance.Fill.GradientType = gtSolid
      Status.Appearance.Fill.BorderColor = clGray
      Status.Appearance.Fill.Rounding = 0
      Status.Appearance.Fill.ShadowOffset = 0
      Status.Appearance.Font.Charset = DEFAULT_CHARSET
      Status.Appearance.Font.Color = clWhite
      Status.Appearance.Font.Height = -11
      Status.Appearance.Font.Name = 'Tahoma'
      Status.Appearance.Font.Style = []
    end
  end
  object GDIPPictureContainer1: TGDIPPictureContainer
    Left = 168
    Top = 16
    Items = <
      item
        Picture.Data = {@ 'frame/budgets.png'}
        Name = 'budgets.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/business.png'}
        Name = 'business.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/calendar.png'}
        Name = 'calendar.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/check.png'}
        Name = 'check.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/close.png'}
        Name = 'close.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/doc_blog.png'}
        Name = 'doc_blog.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/doc_mytem.png'}
        Name = 'doc_mytem.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/doc_new.png'}
        Name = 'doc_new.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/doc_recent.png'}
        Name = 'doc_recent.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/doc_sample.png'}
        Name = 'doc_sample.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/faxes.png'}
        Name = 'faxes.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/forms.png'}
        Name = 'forms.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/gifts.png'}
        Name = 'gifts.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/invoices.png'}
        Name = 'invoices.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/key.png'}
        Name = 'key.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/Minutes.png'}
        Name = 'Minutes.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/open.png'}
        Name = 'open.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/pin.png'}
        Name = 'pin.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/Planners.png'}
        Name = 'Planners.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/Plans.png'}
        Name = 'Plans.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/save.png'}
        Name = 'save.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/saveas.png'}
        Name = 'saveas.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/versions.png'}
        Name = 'versions.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/doc_blank.png'}
        Name = 'doc_blank.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/more.png'}
        Name = 'more.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/info.png'}
        Name = 'info.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/question.png'}
        Name = 'question.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/closebutton.png'}
        Name = 'closebutton.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/options.png'}
        Name = 'options.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/pinned.png'}
        Name = 'pinned.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/printer.png'}
        Name = 'printer.png'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/page_print.png'}
        Name = 'page_print'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/page_print2.png'}
        Name = 'page_print2'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/page_print3.png'}
        Name = 'page_print3'
        Tag = 0
      end
      item
        Picture.Data = {@ 'frame/page_print4.png'}
        Name = 'page_print4'
        Tag = 0
      end>
    Version = '1.0.0.0'
  end
end

// Compiles the text form of a form into a tree:
//
//   object Form1: TForm1
//     Caption = 'Hello'#13'world'
//     Font.Style = [fsBold]
//     object Button1: TButton [2]
//       Picture.Data = {@ 'images/ok.png'}
//     end
//   end
//
// Each value gets the kind a binary stream would store it as: the smallest
// integer kind that holds it, Extended for floats, and String, LString or
// WString by length and characters. Binary values may name a file with
// {@ 'path'} instead of spelling its bytes, so pictures stay image files in
// the repository. Errors raise EParserError with the line and column.
#pragma once

#include "FormValue.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace classes {

// readFile returns the bytes of a file named by {@ 'path'}; it may raise
// any classes::Exception, which is reported at the reference. It may be
// empty when the text is not expected to hold file references.
FormObject ParseTextForm(std::string_view text,
                         const std::function<std::vector<uint8_t>(const std::string&)>& readFile);

}  // namespace classes

/*
 * Gives the ribbon form its class record, named and chained to the base form's record.
 */
#include "AdvToolBarForm.h"

#include "ClassInfo.h"

namespace pack {

const classes::TClassInfo& TAdvToolBarForm::StaticClassInfo() {
    static const classes::TClassInfo info("TAdvToolBarForm", &TForm::StaticClassInfo());
    return info;
}

}  // namespace pack

#include "ui/kit/MKMenuItem.h"

MK_DEFINIR_CLASSE(TMKMenuItem, TMenuItem, nullptr)

TMKMenuItem::TMKMenuItem(TComponent* AOwner) : TMenuItem(AOwner) {}

#pragma once
// Whether a display can be reached for windows: a Wayland compositor named
// by WAYLAND_DISPLAY, or an X server named by DISPLAY, to which a client
// connection opens now. Only asks the display's own client libraries
// (loaded when present); nothing is kept open.
#include <cstdint>
#include <vector>

#include "platform/Texte.h"

enum class TypeAffichage : uint8_t { Aucun, Wayland, X11 };

struct TAffichageJoignable {
  TypeAffichage Type = TypeAffichage::Aucun;
  // The display's name (the variable's value); why none was reached when
  // Type is Aucun.
  Chaine Nom;
};

TAffichageJoignable ChercherAffichage();

// X11: the window AFenetre of the xcb connection AConnexion carries the
// program's command line (WM_COMMAND), by which the display's list of
// clients names the program. False when the X client library is missing.
bool AnnoncerCommandeX11(void* AConnexion, uint32_t AFenetre, const std::vector<Chaine>& AArguments);

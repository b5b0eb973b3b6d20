#pragma once
// The layout preferences that the timetable optimiser applies to one
// resource's days, and their fixed labels.
#include <cstdint>

#include "platform/Texte.h"
#include "platform/TypeInfo.h"

enum TypePrefAmenagementOptim : uint8_t { paoAucune, paoMatin, paoAprem, paoRepartir, paoCondenser };
MK_TYPEINFO_ENUMERATION(TypePrefAmenagementOptim, u"paoAucune", u"paoMatin", u"paoAprem", u"paoRepartir",
                        u"paoCondenser");

// The label of a preference ("Aucune", "Finir tôt", "Commencer tard",
// "Equilibrer les journées", "Regrouper les journées"): fixed texts, never
// translated. Empty for a value outside the enumeration.
ChaineVue LibellePrefAmenagementOptim(TypePrefAmenagementOptim APreference);

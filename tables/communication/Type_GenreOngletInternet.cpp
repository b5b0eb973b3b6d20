#include "tables/communication/Type_GenreOngletInternet.h"

MK_DEFINIR_CLASSE(TTypeGenresOngletInternet, TClasseNonInstanciable, nullptr)

namespace {

// The groups as sets over the whole byte range, so that any value read from
// outside is simply not a member.
using TypeGroupeOnglets = TEnsemble<uint8_t, 0, 255>;

constexpr TypeGroupeOnglets kOngletsGeneraux{Onglet_General_VieEtablissement,  Onglet_General_Notes,
                                             Onglet_General_Bulletins,         Onglet_General_VieScolaire,
                                             Onglet_General_MesDonnees,        Onglet_General_Options_Generales,
                                             Onglet_General_Resultats,         Onglet_General_Orientations,
                                             Onglet_General_DansLaClasse,      Onglet_General_Stage,
                                             Onglet_General_Competences,       Onglet_General_Brevet,
                                             Onglet_General_EquipePedagogique, Onglet_General_EmploiDuTemps,
                                             Onglet_General_CahierDeTextes};

constexpr TypeGroupeOnglets kOngletsVS{Onglet_General_VieScolaire,
                                       Onglet_EmploiDuTemps,
                                       Onglet_CahierDeTexte,
                                       Onglet_Remplacements,
                                       Onglet_Absences,
                                       Onglet_Dossier,
                                       Onglet_Saisie_CahierDeTextes,
                                       Onglet_Saisie_Absences,
                                       Onglet_CompteGadget,
                                       Onglet_InfoMedicale,
                                       Onglet_General_DansLaClasse,
                                       Onglet_General_EmploiDuTemps,
                                       Onglet_EmploiDuTempsClasse,
                                       Onglet_General_CahierDeTextes,
                                       Onglet_CahierDeTextesClasse,
                                       Onglet_CahierDeTexte_Progression,
                                       Onglet_Affectation_Progression};

constexpr TypeGroupeOnglets kOngletsDeParametrage{Onglet_General_Options_Generales, Onglet_Telecharger_Viramel_Client,
                                                  Onglet_Envoi_Email_Etablissement};

}  // namespace

bool TTypeGenresOngletInternet::EstUnOngletGeneral(TypeGenreOngletInternet AGenre) {
  return kOngletsGeneraux.Contient(static_cast<uint8_t>(AGenre));
}

bool TTypeGenresOngletInternet::EstUnOngletVS(TypeGenreOngletInternet AGenre) {
  return kOngletsVS.Contient(static_cast<uint8_t>(AGenre));
}

bool TTypeGenresOngletInternet::EstUnOngletDeParametrage(TypeGenreOngletInternet AGenre) {
  return kOngletsDeParametrage.Contient(static_cast<uint8_t>(AGenre));
}

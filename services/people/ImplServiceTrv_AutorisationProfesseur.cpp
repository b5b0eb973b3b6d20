#include "services/people/ImplServiceTrv_AutorisationProfesseur.h"

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "platform/RessourcesPlateforme.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_PrecisionDroit.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/people/TableTrv_PrecisionDroit.h"
#include "tables/people/TableTrv_Professeur.h"

MK_DEFINIR_CADRE_SERVICE(TServiceAutorisationProfesseur, IServiceAutorisationProfesseur, DescriptionServiceAutorisationProfesseur, cMasqueClientsTrvEtVlm)

TXiAutorisationProfesseur& TServiceAutorisationProfesseur::Xi() const { return *BaseTrv().XiAutorisationProfesseur(); }

void TServiceAutorisationProfesseur::CreerSurModele(TypeAutorisationProfesseur& AAutorisationProfesseur,
                                                    uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeAutorisationProfesseur>(Xi(), AAutorisationProfesseur);
}

void TServiceAutorisationProfesseur::ModifierSurModele(uint32_t ANumeroAutorisationProfesseur,
                                                       TypeAutorisationProfesseur& AAutorisationProfesseur) {
  Ecriture(Xi(), ANumeroAutorisationProfesseur, AAutorisationProfesseur);
}

void TServiceAutorisationProfesseur::ModifierOptionsDeconnexionAutomatique(uint32_t ANumeroAutorisationProfesseur,
                                                                           bool AActive, uint32_t ADelai) {
  ModificationSansControle(Xi(), ANumeroAutorisationProfesseur, [&](TypeAutorisationProfesseur& AAutorisation) {
    AAutorisation.DeconnexionAuto = AActive;
    AAutorisation.DelaiDeconnexion = ADelai;
  });
}

void TServiceAutorisationProfesseur::ModifierOngletPublie(uint32_t ANumeroAutorisationProfesseur,
                                                          const TypeGenreOngletInternet& AOnglet, bool AActive) {
  // A tab received from outside may hold any value: only the enumeration's
  // tabs are published.
  if (AOnglet > Onglet_Affectation_Progression) throw ERangeError(LoadResString(rsErreurVerificationEtendue));
  ModificationSansControle(Xi(), ANumeroAutorisationProfesseur, [&](TypeAutorisationProfesseur& AAutorisation) {
    if (AActive)
      AAutorisation.OngletsPublies.Inclure(AOnglet);
    else
      AAutorisation.OngletsPublies.Exclure(AOnglet);
  });
}

void TServiceAutorisationProfesseur::Supprimer(uint32_t ANumeroAutorisationProfesseur) {
  const uint32_t n = ANumeroAutorisationProfesseur;
  TBaseXiTrv& base = BaseTrv();
  SuppressionEnCascade(Xi(), n, Controle::Supprimable, [&] {
    const uint32_t profil1 = Xi().GetAutorisationPreProfil1();
    const IPtr<IServiceProfesseur> professeurs = Service<IServiceProfesseur>();
    for (const uint32_t professeur : base.XiProfesseur()->GetProfesseursDAutorisation(n).VersTableau())
      professeurs->ModifierAutorisation(professeur, profil1);
    Service<IServicePrecisionDroit>()->SupprimerTableau(
        base.XiPrecisionDroit()->GetPrecisionsPour(GPDP_ProfilProfesseur, n).VersTableau(), OOT_AnnulerSiErreur);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_AutorisationProfesseur_Operations.inc"

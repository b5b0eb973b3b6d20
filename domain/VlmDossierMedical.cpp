#include "domain/VlmDossierMedical.h"

#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "tables/people/TableTrv_DossierMedical.h"
#include "tables/common/UtilitaireFormatage.h"

namespace {

// The field AChamp of the file made current, the cursor put back.
Chaine ChampDeDossier(uint32_t ANumero, Chaine TypeDossierMedical::*AChamp) {
  TBaseXiVlm* base = BaseXiVlm::BaseXiCourante();
  TXiDossierMedical* dossiers = base != nullptr ? base->XiDossierMedical() : nullptr;
  if (ANumero == 0 || dossiers == nullptr) return Chaine();
  TGardeCurseur garde(dossiers);
  if (!dossiers->GestionCourant()->Acceder(ANumero)) return Chaine();
  return dossiers->GestionCourant()->Contenu.*AChamp;
}

}  // namespace

namespace VlmDossierMedical {

Chaine NomMedecin(uint32_t ANumeroDossierMedical) {
  return ChampDeDossier(ANumeroDossierMedical, &TypeDossierMedical::NomMedecin);
}

Chaine TelephoneMedecin(uint32_t ANumeroDossierMedical) {
  return ChampDeDossier(ANumeroDossierMedical, &TypeDossierMedical::TelephoneMedecin);
}

Chaine CommentaireParent(uint32_t ANumeroDossierMedical, bool AAvecRetourChariot) {
  const Chaine commentaire = ChampDeDossier(ANumeroDossierMedical, &TypeDossierMedical::CommentaireParent);
  return AAvecRetourChariot ? commentaire : UtilitaireFormatage::TUtilitaireChaine::EnleveRetourChariot(commentaire);
}

}  // namespace VlmDossierMedical

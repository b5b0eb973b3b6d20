#include "queries/RequetesVisu_Etablissement.h"

#include "platform/Chaines.h"
#include "queries/Requetes_Coordonnees.h"
#include "queries/Requetes_Etablissement.h"
#include "tables/structure/TableTrv_Etablissement.h"

MK_DEFINIR_CLASSE(TRequetesVisuEtablissement, TRequetesVisu, nullptr)

TRequetesVisuEtablissement::TRequetesVisuEtablissement(TXiEtablissement* AEtablissements,
                                                       TRequetesEtablissement* ARequetesEtablissement)
    : FEtablissements(AEtablissements), FRequetesEtablissement(ARequetesEtablissement) {}

Chaine TRequetesVisuEtablissement::VilleEtablissement(uint32_t AEtablissement) {
  if (!FEtablissements->ArticleExiste(AEtablissement)) return Chaine();
  TypeInfosAdresse infos;
  FRequetesEtablissement->InfosAdresseEtablissement(AEtablissement, infos);
  return Trim(infos.Ville);
}

void TRequetesVisuEtablissement::NomCompletEtablissement(uint32_t AEtablissement, bool AAvecRNE, bool AAvecVille,
                                                         Chaine& ANom) {
  ANom.clear();
  const TypeEtablissement* etablissement = RecordSiExiste(*FEtablissements, AEtablissement);
  if (etablissement == nullptr) return;
  if (AAvecRNE && !etablissement->NumeroRNE.empty()) ANom += etablissement->NumeroRNE + u" - ";
  if (!etablissement->Sigle.empty()) ANom += etablissement->Sigle + u" ";
  ANom += etablissement->Nom;
  if (AAvecVille) {
    const Chaine ville = VilleEtablissement(AEtablissement);
    if (!ville.empty()) ANom += u" - " + ville;
  }
}

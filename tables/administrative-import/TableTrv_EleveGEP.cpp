#include "tables/administrative-import/TableTrv_EleveGEP.h"

#include "tables/common/CleIndex.h"
#include "tables/administrative-import/TableTrv_CoordonneesMemoire.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"
#include "tables/people/TableTrv_MotifDeSortie.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/people/TableTrv_Provenance.h"
#include "tables/people/TableTrv_RegimeSortie.h"
#include "tables/people/TableTrv_StatutEleve.h"
#include "tables/structure/TableTrv_Ville.h"

MK_DEFINIR_CLASSE(TXiEleveGEP_Base, TXiClientServeur<TypeEleveGEP>, nullptr)
MK_DEFINIR_CLASSE(TXiEleveGEP, TXiEleveGEP_Base, nullptr)

TXiEleveGEP_Base::TXiEleveGEP_Base(TXiCoordonneesMemoire* ACoordonneesMemoire, TXiDivisionGEP* ADivisionsGEP,
                                   TXiEtablissement* AEtablissements, TXiEtablissementBase* AEtablissementsBase,
                                   TXiMEFGEP* AMEFGEP, TXiMotifDeSortie* AMotifsDeSortie, TXiPays* APays,
                                   TXiProvenance* AProvenances, TXiRegimeEleve* ARegimesEleve,
                                   TXiRegimeSortie* ARegimesSortie, TXiStatutEleve* AStatutsEleve,
                                   TXiVille* AVilles)
    : FCoordonneesMemoire(ACoordonneesMemoire),
      FDivisionsGEP(ADivisionsGEP),
      FEtablissements(AEtablissements),
      FEtablissementsBase(AEtablissementsBase),
      FMEFGEP(AMEFGEP),
      FMotifsDeSortie(AMotifsDeSortie),
      FPays(APays),
      FProvenances(AProvenances),
      FRegimesEleve(ARegimesEleve),
      FRegimesSortie(ARegimesSortie),
      FStatutsEleve(AStatutsEleve),
      FVilles(AVilles) {
  FIndexNomPrenomNaissance = DeclarerIndex(true, {u"Nom", u"Prenom", u"InfoNaissance.Date"});
  FIndexNumeroDansEtablissement = DeclarerIndex(false, {u"NumeroDansEtablissement"});
  FIndexNumeroNational = DeclarerIndex(false, {u"NumeroNational"});
  FIndexEtablissementBase = DeclarerIndex(false, {u"NumeroEtablissementBase"});
  FIndexIdentSconet = DeclarerIndex(false, {u"IdentSconet"});
  FIndexCoordonneesMemoire = DeclarerIndex(false, {u"NumeroCoordonneesMemoire"});
  FIndexDivision = DeclarerIndex(false, {u"NumeroDivision"});
  FIndexEtablissementPrecedent = DeclarerIndex(false, {u"InfoAnneePrecedente.NumeroEtablissement"});
  FIndexMEFGEP = DeclarerIndex(false, {u"InfoAnneeEnCours.NumeroMEFGEP"});
  FIndexMEFGEPPrecedent = DeclarerIndex(false, {u"InfoAnneePrecedente.NumeroMEFGEP"});
  FIndexMotifDeSortie = DeclarerIndex(false, {u"NumeroMotifDeSortie"});
  FIndexPaysNaissance = DeclarerIndex(false, {u"InfoNaissance.NumeroPaysNaissance"});
  FIndexPaysNationalite = DeclarerIndex(false, {u"InfoNaissance.NumeroPaysNat"});
  FIndexProvenance = DeclarerIndex(false, {u"NumeroProvenance"});
  FIndexRegimeEleve = DeclarerIndex(false, {u"InfoAnneeEnCours.NumeroRegimeEleve"});
  FIndexRegimeSortie = DeclarerIndex(false, {u"InfoAnneeEnCours.NumeroRegimeSortie"});
  FIndexStatutEleve = DeclarerIndex(false, {u"InfoAnneeEnCours.NumeroStatutEleve"});
  FIndexVilleNaissance = DeclarerIndex(false, {u"InfoNaissance.NumeroVilleNaissance"});
}

void TXiEleveGEP_Base::DeclarerReferences() {
  TXiClientServeur<TypeEleveGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroCoordonneesMemoire", FCoordonneesMemoire, true);
  DeclarerReference(u"NumeroDivision", FDivisionsGEP, true);
  DeclarerReference(u"InfoAnneePrecedente.NumeroEtablissement", FEtablissements, true);
  DeclarerReference(u"NumeroEtablissementBase", FEtablissementsBase, false);
  DeclarerReference(u"InfoAnneeEnCours.NumeroMEFGEP", FMEFGEP, true);
  DeclarerReference(u"InfoAnneePrecedente.NumeroMEFGEP", FMEFGEP, true);
  DeclarerReference(u"NumeroMotifDeSortie", FMotifsDeSortie, true);
  DeclarerReference(u"InfoNaissance.NumeroPaysNaissance", FPays, true);
  DeclarerReference(u"InfoNaissance.NumeroPaysNat", FPays, true);
  DeclarerReference(u"NumeroProvenance", FProvenances, true);
  DeclarerReference(u"InfoAnneeEnCours.NumeroRegimeEleve", FRegimesEleve, true);
  DeclarerReference(u"InfoAnneeEnCours.NumeroRegimeSortie", FRegimesSortie, false);
  DeclarerReference(u"InfoAnneeEnCours.NumeroStatutEleve", FStatutsEleve, true);
  DeclarerReference(u"InfoNaissance.NumeroVilleNaissance", FVilles, true);
}

uint32_t TXiEleveGEP_Base::GetNumeroEleveGEP(const Chaine& ANom, const Chaine& APrenom, TDateTime ADateNaissance) {
  return NumeroDeCle(FIndexNomPrenomNaissance, {ANom, APrenom, ADateNaissance});
}

TypeListeCardinal TXiEleveGEP_Base::GetElevesGEPDeCoordonneesMemoire(uint32_t ANumeroCoordonnees) {
  return ListeNumerosDeCle(FIndexCoordonneesMemoire, {ANumeroCoordonnees});
}
TypeListeCardinal TXiEleveGEP_Base::GetElevesGEPDeDivision(uint32_t ANumeroDivision) {
  return ListeNumerosDeCle(FIndexDivision, {ANumeroDivision});
}
TypeListeCardinal TXiEleveGEP_Base::GetElevesGEPDeMEFGEP(uint32_t ANumeroMEFGEP) {
  return ListeNumerosDeCle(FIndexMEFGEP, {ANumeroMEFGEP});
}
TypeListeCardinal TXiEleveGEP_Base::GetElevesGEPDeMEFGEPPrecedent(uint32_t ANumeroMEFGEP) {
  return ListeNumerosDeCle(FIndexMEFGEPPrecedent, {ANumeroMEFGEP});
}
TypeListeCardinal TXiEleveGEP_Base::GetElevesGEPDeMotifDeSortie(uint32_t ANumeroMotif) {
  return ListeNumerosDeCle(FIndexMotifDeSortie, {ANumeroMotif});
}
TypeListeCardinal TXiEleveGEP_Base::GetElevesGEPDePaysNaissance(uint32_t ANumeroPays) {
  return ListeNumerosDeCle(FIndexPaysNaissance, {ANumeroPays});
}
TypeListeCardinal TXiEleveGEP_Base::GetElevesGEPDePaysNationalite(uint32_t ANumeroPays) {
  return ListeNumerosDeCle(FIndexPaysNationalite, {ANumeroPays});
}
TypeListeCardinal TXiEleveGEP_Base::GetElevesGEPDeProvenance(uint32_t ANumeroProvenance) {
  return ListeNumerosDeCle(FIndexProvenance, {ANumeroProvenance});
}
TypeListeCardinal TXiEleveGEP_Base::GetElevesGEPDeRegimeEleve(uint32_t ANumeroRegime) {
  return ListeNumerosDeCle(FIndexRegimeEleve, {ANumeroRegime});
}
TypeListeCardinal TXiEleveGEP_Base::GetElevesGEPDeRegimeSortie(uint32_t ANumeroRegimeSortie) {
  return ListeNumerosDeCle(FIndexRegimeSortie, {ANumeroRegimeSortie});
}
TypeListeCardinal TXiEleveGEP_Base::GetElevesGEPDeStatutEleve(uint32_t ANumeroStatut) {
  return ListeNumerosDeCle(FIndexStatutEleve, {ANumeroStatut});
}
TypeListeCardinal TXiEleveGEP_Base::GetElevesGEPDeVilleNaissance(uint32_t ANumeroVille) {
  return ListeNumerosDeCle(FIndexVilleNaissance, {ANumeroVille});
}

TXiEleveGEP::TXiEleveGEP(TXiCoordonneesMemoire* ACoordonneesMemoire, TXiDivisionGEP* ADivisionsGEP,
                         TXiEtablissement* AEtablissements, TXiEtablissementBase* AEtablissementsBase,
                         TXiMEFGEP* AMEFGEP, TXiMotifDeSortie* AMotifsDeSortie, TXiPays* APays,
                         TXiProvenance* AProvenances, TXiRegimeEleve* ARegimesEleve, TXiRegimeSortie* ARegimesSortie,
                         TXiStatutEleve* AStatutsEleve, TXiVille* AVilles)
    : TXiEleveGEP_Base(ACoordonneesMemoire, ADivisionsGEP, AEtablissements, AEtablissementsBase, AMEFGEP,
                       AMotifsDeSortie, APays, AProvenances, ARegimesEleve, ARegimesSortie, AStatutsEleve, AVilles) {}

void TXiEleveGEP::InitialiserArticle(TypeEleveGEP& AArticle) {
  TXiEleveGEP_Base::InitialiserArticle(AArticle);
  AArticle.InfoAnneeEnCours.NumeroRegimeSortie = FRegimesSortie->NumeroRegimeSortieVide();
  AArticle.NumeroEtablissementBase = FEtablissementsBase->GetEtablissementPrincipal();
}

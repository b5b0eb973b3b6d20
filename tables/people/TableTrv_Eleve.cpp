#include "tables/people/TableTrv_Eleve.h"

#include "platform/Chaines.h"
#include "tables/common/CleIndex.h"
#include "tables/common/RechercheNomPrenom.h"
#include "tables/communication/TableCP_LiveEdu.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_CompagnieAssurance.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/people/TableTrv_DossierMedical.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/people/TableTrv_MotifDeSortie.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/people/TableTrv_Provenance.h"
#include "tables/people/TableTrv_RegimeSortie.h"
#include "tables/people/TableTrv_StatutEleve.h"
#include "tables/structure/TableTrv_Ville.h"

MK_DEFINIR_CLASSE(TXiEleve_Base, TXiClientServeur<TypeEleve>, nullptr)
MK_DEFINIR_CLASSE(TXiEleve, TXiEleve_Base, nullptr)

TXiEleve_Base::TXiEleve_Base(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites,
                             TXiCompagnieAssurance* ACompagniesAssurance, TXiCoordonnees* ACoordonnees,
                             TXiDivisionGEP* ADivisionsGEP, TXiDossierMedical* ADossiersMedicaux,
                             TXiEleveGEP* AElevesGEP, TXiEtablissement* AEtablissements,
                             TXiEtablissementBase* AEtablissementsBase, TXiExamenScolaire* AExamensScolaires,
                             TXiLiveEdu* ALiveEdu, TXiMEF* AMEF, TXiMotifDeSortie* AMotifsDeSortie, TXiPays* APays,
                             TXiProvenance* AProvenances, TXiRegimeEleve* ARegimesEleve,
                             TXiRegimeSortie* ARegimesSortie, TXiStatutEleve* AStatutsEleve, TXiVille* AVilles)
    : FAuthentifiants(AAuthentifiants),
      FCivilites(ACivilites),
      FCompagniesAssurance(ACompagniesAssurance),
      FCoordonnees(ACoordonnees),
      FDivisionsGEP(ADivisionsGEP),
      FDossiersMedicaux(ADossiersMedicaux),
      FElevesGEP(AElevesGEP),
      FEtablissements(AEtablissements),
      FEtablissementsBase(AEtablissementsBase),
      FExamensScolaires(AExamensScolaires),
      FLiveEdu(ALiveEdu),
      FMEF(AMEF),
      FMotifsDeSortie(AMotifsDeSortie),
      FPays(APays),
      FProvenances(AProvenances),
      FRegimesEleve(ARegimesEleve),
      FRegimesSortie(ARegimesSortie),
      FStatutsEleve(AStatutsEleve),
      FVilles(AVilles) {
  FIndexNomPrenomNaissance = DeclarerIndex(true, {u"Nom", u"Prenom", u"InfoNaissance.Date"});
  FIndexIdentSconetEtablissementBase = DeclarerIndex(false, {u"IdentSconet", u"NumeroDefautEtablissementBase"});
  FIndexExportePostBacNomPrenom = DeclarerIndex(false, {u"!EstExportePostBac", u"Nom", u"Prenom"});
  FIndexEleveGEP = DeclarerIndex(false, {u"NumeroEleveGEP"});
  FIndexExtraitNomPrenom = DeclarerIndex(false, {u"!EstExtrait", u"Nom", u"Prenom"});
  FIndexNumeroNational =
      DeclarerIndexConditionnel<&TXiEleve_Base::ModeIndexationNumeroNational>({u"NumeroNational"});
  FIndexNumeroDansEtablissement = DeclarerIndex(false, {u"NumeroDansEtablissement"});
  FIndexIdPrv = DeclarerIndex(false, {u"IdPrv"});
  FIndexAuthentifiantENT = DeclarerIndex(false, {u"NumeroAuthentifiantENT"});
  FIndexAuthentifiant = DeclarerIndex(false, {u"NumeroAuthentifiant"});
  FIndexAuthentifiantCAS =
      DeclarerIndexConditionnel<&TXiEleve_Base::ModeIndexationAuthentifiantCAS>({u"NumeroAuthentifiantCAS"});
  FIndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
  FIndexCompagnieAssurance = DeclarerIndex(false, {u"NumeroCompagnieAssurance"});
  FIndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
  FIndexNomDivisionGEP = DeclarerIndex(false, {u"NomDivisionGEP"});
  FIndexDossierMedical = DeclarerIndex(false, {u"NumeroDossierMedical"});
  FIndexDernierEtablissement = DeclarerIndex(false, {u"NumeroDernierEtablissement"});
  FIndexEtablissementPrecedent = DeclarerIndex(false, {u"ScolaritePrecedente.NumeroEtablissement"});
  FIndexDefautEtablissementBase = DeclarerIndex(false, {u"NumeroDefautEtablissementBase"});
  FIndexExamenScolaire = DeclarerIndex(false, {u"NumeroExamenScolaire"});
  FIndexLiveEdu = DeclarerIndex(false, {u"NumeroLiveEdu"});
  FIndexMEF = DeclarerIndex(false, {u"ScolariteActive.NumeroMEF"});
  FIndexMEFPrecedent = DeclarerIndex(false, {u"ScolaritePrecedente.NumeroMEF"});
  FIndexMotifDeSortie = DeclarerIndex(false, {u"NumeroMotifDeSortie"});
  FIndexPaysNaissance = DeclarerIndex(false, {u"InfoNaissance.NumeroPaysNaissance"});
  FIndexPaysNationalite = DeclarerIndex(false, {u"InfoNaissance.NumeroPaysNat"});
  FIndexProvenance = DeclarerIndex(false, {u"NumeroProvenance"});
  FIndexRegimeEleve = DeclarerIndex(false, {u"ScolariteActive.NumeroRegimeEleve"});
  FIndexRegimeSortie = DeclarerIndex(false, {u"ScolariteActive.NumeroRegimeSortie"});
  FIndexStatutEleve = DeclarerIndex(false, {u"ScolariteActive.NumeroStatutEleve"});
  FIndexStatutElevePrecedent = DeclarerIndex(false, {u"ScolaritePrecedente.NumeroStatutEleve"});
  FIndexVilleNaissance = DeclarerIndex(false, {u"InfoNaissance.NumeroVilleNaissance"});
}

void TXiEleve_Base::DeclarerReferences() {
  TXiClientServeur<TypeEleve>::DeclarerReferences();
  DeclarerReference(u"NumeroAuthentifiant", FAuthentifiants, false);
  DeclarerReference(u"NumeroAuthentifiantCAS", FAuthentifiants, true);
  DeclarerReference(u"NumeroAuthentifiantENT", FAuthentifiants, false);
  DeclarerReference(u"NumeroCivilite", FCivilites, true);
  DeclarerReference(u"NumeroCompagnieAssurance", FCompagniesAssurance, true);
  DeclarerReference(u"NumeroCoordonnees", FCoordonnees, true);
  DeclarerReference(u"NumeroDossierMedical", FDossiersMedicaux, true);
  DeclarerReference(u"NumeroEleveGEP", FElevesGEP, true);
  DeclarerReference(u"NumeroDernierEtablissement", FEtablissements, true);
  DeclarerReference(u"ScolaritePrecedente.NumeroEtablissement", FEtablissements, true);
  DeclarerReference(u"NumeroDefautEtablissementBase", FEtablissementsBase, true);
  DeclarerReference(u"NumeroExamenScolaire", FExamensScolaires, true);
  DeclarerReference(u"NumeroLiveEdu", FLiveEdu, true);
  DeclarerReference(u"ScolariteActive.NumeroMEF", FMEF, true);
  DeclarerReference(u"ScolaritePrecedente.NumeroMEF", FMEF, true);
  DeclarerReference(u"NumeroMotifDeSortie", FMotifsDeSortie, true);
  DeclarerReference(u"InfoNaissance.NumeroPaysNaissance", FPays, true);
  DeclarerReference(u"InfoNaissance.NumeroPaysNat", FPays, true);
  DeclarerReference(u"NumeroProvenance", FProvenances, true);
  DeclarerReference(u"ScolariteActive.NumeroRegimeEleve", FRegimesEleve, true);
  DeclarerReference(u"ScolariteActive.NumeroRegimeSortie", FRegimesSortie, false);
  DeclarerReference(u"ScolariteActive.NumeroStatutEleve", FStatutsEleve, true);
  DeclarerReference(u"ScolaritePrecedente.NumeroStatutEleve", FStatutsEleve, true);
  DeclarerReference(u"InfoNaissance.NumeroVilleNaissance", FVilles, true);
}

uint32_t TXiEleve_Base::GetNumeroEleve(const Chaine& ANom, const Chaine& APrenom, TDateTime ADateNaissance) {
  return NumeroDeCle(FIndexNomPrenomNaissance, {ANom, APrenom, ADateNaissance});
}

TypeListeCardinal TXiEleve_Base::GetElevesDAuthentifiant(uint32_t ANumeroAuthentifiant) {
  return ListeNumerosDeCle(FIndexAuthentifiant, {ANumeroAuthentifiant});
}
TypeListeCardinal TXiEleve_Base::GetElevesDAuthentifiantCAS(uint32_t ANumeroAuthentifiant) {
  return ListeNumerosDeCle(FIndexAuthentifiantCAS, {ANumeroAuthentifiant});
}
TypeListeCardinal TXiEleve_Base::GetElevesDAuthentifiantENT(uint32_t ANumeroAuthentifiant) {
  return ListeNumerosDeCle(FIndexAuthentifiantENT, {ANumeroAuthentifiant});
}
TypeListeCardinal TXiEleve_Base::GetElevesDeCompagnieAssurance(uint32_t ANumeroCompagnie) {
  return ListeNumerosDeCle(FIndexCompagnieAssurance, {ANumeroCompagnie});
}
TypeListeCardinal TXiEleve_Base::GetElevesDeCoordonnees(uint32_t ANumeroCoordonnees) {
  return ListeNumerosDeCle(FIndexCoordonnees, {ANumeroCoordonnees});
}
TypeListeCardinal TXiEleve_Base::GetElevesDeDossierMedical(uint32_t ANumeroDossier) {
  return ListeNumerosDeCle(FIndexDossierMedical, {ANumeroDossier});
}
TypeListeCardinal TXiEleve_Base::GetElevesDEleveGEP(uint32_t ANumeroEleveGEP) {
  return ListeNumerosDeCle(FIndexEleveGEP, {ANumeroEleveGEP});
}
TypeListeCardinal TXiEleve_Base::GetElevesDeDernierEtablissement(uint32_t ANumeroEtablissement) {
  return ListeNumerosDeCle(FIndexDernierEtablissement, {ANumeroEtablissement});
}
TypeListeCardinal TXiEleve_Base::GetElevesDEtablissementPrecedent(uint32_t ANumeroEtablissement) {
  return ListeNumerosDeCle(FIndexEtablissementPrecedent, {ANumeroEtablissement});
}
TypeListeCardinal TXiEleve_Base::GetElevesDExamenScolaire(uint32_t ANumeroExamen) {
  return ListeNumerosDeCle(FIndexExamenScolaire, {ANumeroExamen});
}
TypeListeCardinal TXiEleve_Base::GetElevesDeMEF(uint32_t ANumeroMEF) {
  return ListeNumerosDeCle(FIndexMEF, {ANumeroMEF});
}
TypeListeCardinal TXiEleve_Base::GetElevesDeMEFPrecedent(uint32_t ANumeroMEF) {
  return ListeNumerosDeCle(FIndexMEFPrecedent, {ANumeroMEF});
}
TypeListeCardinal TXiEleve_Base::GetElevesDeMotifDeSortie(uint32_t ANumeroMotif) {
  return ListeNumerosDeCle(FIndexMotifDeSortie, {ANumeroMotif});
}
TypeListeCardinal TXiEleve_Base::GetElevesDePaysNaissance(uint32_t ANumeroPays) {
  return ListeNumerosDeCle(FIndexPaysNaissance, {ANumeroPays});
}
TypeListeCardinal TXiEleve_Base::GetElevesDePaysNationalite(uint32_t ANumeroPays) {
  return ListeNumerosDeCle(FIndexPaysNationalite, {ANumeroPays});
}
TypeListeCardinal TXiEleve_Base::GetElevesDeProvenance(uint32_t ANumeroProvenance) {
  return ListeNumerosDeCle(FIndexProvenance, {ANumeroProvenance});
}
TypeListeCardinal TXiEleve_Base::GetElevesDeRegimeEleve(uint32_t ANumeroRegime) {
  return ListeNumerosDeCle(FIndexRegimeEleve, {ANumeroRegime});
}
TypeListeCardinal TXiEleve_Base::GetElevesDeRegimeSortie(uint32_t ANumeroRegimeSortie) {
  return ListeNumerosDeCle(FIndexRegimeSortie, {ANumeroRegimeSortie});
}
TypeListeCardinal TXiEleve_Base::GetElevesDeStatutEleve(uint32_t ANumeroStatut) {
  return ListeNumerosDeCle(FIndexStatutEleve, {ANumeroStatut});
}
TypeListeCardinal TXiEleve_Base::GetElevesDeStatutElevePrecedent(uint32_t ANumeroStatut) {
  return ListeNumerosDeCle(FIndexStatutElevePrecedent, {ANumeroStatut});
}
TypeListeCardinal TXiEleve_Base::GetElevesDeVilleNaissance(uint32_t ANumeroVille) {
  return ListeNumerosDeCle(FIndexVilleNaissance, {ANumeroVille});
}

TXiEleve::TXiEleve(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites,
                   TXiCompagnieAssurance* ACompagniesAssurance, TXiCoordonnees* ACoordonnees,
                   TXiDivisionGEP* ADivisionsGEP, TXiDossierMedical* ADossiersMedicaux, TXiEleveGEP* AElevesGEP,
                   TXiEtablissement* AEtablissements, TXiEtablissementBase* AEtablissementsBase,
                   TXiExamenScolaire* AExamensScolaires, TXiLiveEdu* ALiveEdu, TXiMEF* AMEF,
                   TXiMotifDeSortie* AMotifsDeSortie, TXiPays* APays, TXiProvenance* AProvenances,
                   TXiRegimeEleve* ARegimesEleve, TXiRegimeSortie* ARegimesSortie, TXiStatutEleve* AStatutsEleve,
                   TXiVille* AVilles)
    : TXiEleve_Base(AAuthentifiants, ACivilites, ACompagniesAssurance, ACoordonnees, ADivisionsGEP,
                    ADossiersMedicaux, AElevesGEP, AEtablissements, AEtablissementsBase, AExamensScolaires, ALiveEdu,
                    AMEF, AMotifsDeSortie, APays, AProvenances, ARegimesEleve, ARegimesSortie, AStatutsEleve,
                    AVilles) {}

TypeModeIndexation TXiEleve::ModeIndexationNumeroNational(const TypeEleve& AArticle) {
  return AArticle.NumeroNational.empty() ? modeNonIndexe : modeUnique;
}

TypeModeIndexation TXiEleve::ModeIndexationAuthentifiantCAS(const TypeEleve& AArticle) {
  return AArticle.NumeroAuthentifiantCAS == 0 ? modeNonIndexe : modeUnique;
}

void TXiEleve::InitialiserArticle(TypeEleve& AArticle) {
  TXiEleve_Base::InitialiserArticle(AArticle);
  AArticle.ScolariteActive.NumeroRegimeSortie = FRegimesSortie->NumeroRegimeSortieVide();
  AArticle.NumeroDefautEtablissementBase = FEtablissementsBase->GetEtablissementPrincipal();
  AArticle.IdPrv = 4294967295u;
}

TypeListeCardinal TXiEleve::GetElevesDeDivisionGEP(uint32_t ANumeroDivisionGEP) {
  TypeListeCardinal liste;
  TypeDivisionGEP division;
  if (!FDivisionsGEP->TryLireArticle(ANumeroDivisionGEP, division)) return liste;
  // The name index may compare ignoring case: its equal keys (kept in
  // number order) are filtered on the exact name.
  TDynArray<uint32_t> numeros;
  GetNumerosDeCle(FIndexNomDivisionGEP, {division.Nom}, numeros);
  for (int32_t i = 0; i < numeros.Length(); ++i)
    if (static_cast<const TypeEleve*>(RecordDeNumero(numeros[i]))->NomDivisionGEP == division.Nom)
      liste.Ajouter(numeros[i]);
  return liste;
}

TypeListeCardinal TXiEleve::GetDelegues() {
  TypeListeCardinal liste;
  for (uint32_t numero = 1; numero <= PlusGrandNumero(); ++numero)
    if (ArticleExiste(numero) && static_cast<const TypeEleve*>(RecordDeNumero(numero))->EstDelegue)
      liste.Ajouter(numero);
  return liste;
}

int32_t TXiEleve::NbDelegues() { return GetDelegues().Count(); }

void TXiEleve::GetCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) {
  LireLieeOuDefaut(*this, ANumero, &TypeEleve::NumeroCoordonnees, *FCoordonnees, ACoordonnees);
}

uint32_t TXiEleve::GetNumeroVille(uint32_t ANumero) {
  if (!ArticleExiste(ANumero)) return 0;
  return FCoordonnees->NumeroVilleDeCoordonnees(
      static_cast<const TypeEleve*>(RecordDeNumero(ANumero))->NumeroCoordonnees);
}

TypeListeCardinal TXiEleve::GetElevesDeVille(uint32_t ANumeroVille) {
  TypeListeCardinal liste;
  for (uint32_t numero = 1; numero <= PlusGrandNumero(); ++numero)
    if (ArticleExiste(numero) && GetNumeroVille(numero) == ANumeroVille) liste.Ajouter(numero);
  return liste;
}

bool TXiEleve::EstEmailAutorise(uint32_t ANumero) {
  TypeCoordonnees coordonnees;
  GetCoordonnees(ANumero, coordonnees);
  return coordonnees.EmailAutorise;
}

bool TXiEleve::AEmail(uint32_t ANumero) { return !Trim(GetEmail(ANumero)).empty(); }

Chaine TXiEleve::GetEmail(uint32_t ANumero) {
  TypeCoordonnees coordonnees;
  GetCoordonnees(ANumero, coordonnees);
  return coordonnees.Email;
}

TypeListeCardinal TXiEleve::GetAuthentifiantsDEmail(const Chaine& AEmail) {
  TypeListeCardinal liste;
  // An empty address is no address: it would otherwise designate the login
  // of every pupil who has none.
  if (Trim(AEmail).empty()) return liste;
  for (uint32_t numero = 1; numero <= PlusGrandNumero(); ++numero)
    if (ArticleExiste(numero) && AnsiSameText(GetEmail(numero), AEmail))
      liste.Ajouter(static_cast<const TypeEleve*>(RecordDeNumero(numero))->NumeroAuthentifiant);
  return liste;
}

bool TXiEleve::EstRencontresSepareesDesResponsables(uint32_t ANumero) {
  return ArticleExiste(ANumero) &&
         static_cast<const TypeEleve*>(RecordDeNumero(ANumero))->RencontresSepareesDesResponsables;
}

bool TXiEleve::EstSortiDeLEtablissement(uint32_t ANumero, TDateTime& ADateSortie, TDateTime ADate) {
  if (ADate == 0) ADate = Date();
  ADateSortie = 0;
  if (!ArticleExiste(ANumero)) return false;
  const TDateTime sortie = static_cast<const TypeEleve*>(RecordDeNumero(ANumero))->DateSortieEtablissement;
  if (sortie > 0 && sortie < ADate) {
    ADateSortie = sortie;
    return true;
  }
  return false;
}

bool TXiEleve::EstDansLEtablissement(uint32_t ANumero, TDateTime ADate) {
  TDateTime sortie;
  return !EstSortiDeLEtablissement(ANumero, sortie, ADate);
}

TypeListeCardinal TXiEleve::GetElevesDeNomPrenomNaissance(const Chaine& ANom, const Chaine& APrenom,
                                                          TDateTime ADateNaissance) {
  const Chaine nom = NomApproche(ANom);
  const Chaine prenom = NomApproche(APrenom);
  TypeListeCardinal liste;
  for (uint32_t numero = 1; numero <= PlusGrandNumero(); ++numero) {
    if (!ArticleExiste(numero)) continue;
    const auto* eleve = static_cast<const TypeEleve*>(RecordDeNumero(numero));
    if (eleve->InfoNaissance.Date == ADateNaissance && EgalApproche(eleve->Nom, nom) &&
        EgalApproche(eleve->Prenom, prenom))
      liste.Ajouter(numero);
  }
  return liste;
}

uint32_t TXiEleve::GetNumeroRegimeEleve(uint32_t ANumero) {
  if (!ArticleExiste(ANumero)) return 0;
  return static_cast<const TypeEleve*>(RecordDeNumero(ANumero))->ScolariteActive.NumeroRegimeEleve;
}

bool TXiEleve::ExisteEleveSansRegime() { return ExisteCle(FIndexRegimeEleve, {0u}); }

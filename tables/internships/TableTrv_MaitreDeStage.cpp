#include "tables/internships/TableTrv_MaitreDeStage.h"

#include "foundation/TypeEnsemble.h"
#include "platform/Chaines.h"
#include "tables/common/CleIndex.h"
#include "tables/common/RechercheNomPrenom.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_FonctionEntreprise.h"

MK_DEFINIR_CLASSE(TXiMaitreDeStage_Base, TXiClientServeur<TypeMaitreDeStage>, nullptr)
MK_DEFINIR_CLASSE(TXiMaitreDeStage, TXiMaitreDeStage_Base, nullptr)

TXiMaitreDeStage_Base::TXiMaitreDeStage_Base(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites,
                                             TXiCoordonnees* ACoordonnees, TXiEntreprise* AEntreprises,
                                             TXiFonctionEntreprise* AFonctionsEntreprise)
    : FAuthentifiants(AAuthentifiants),
      FCivilites(ACivilites),
      FCoordonnees(ACoordonnees),
      FEntreprises(AEntreprises),
      FFonctionsEntreprise(AFonctionsEntreprise) {
  FIndexEntrepriseNomPrenoms = DeclarerIndex(true, {u"NumeroEntreprise", u"Nom", u"Prenoms"});
  FIndexNomPrenoms = DeclarerIndex(false, {u"Nom", u"Prenoms"});
  FIndexAuthentifiant = DeclarerIndex(false, {u"NumeroAuthentifiant"});
  FIndexAuthentifiantCAS = DeclarerIndex(false, {u"NumeroAuthentifiantCAS"});
  FIndexAuthentifiantENT = DeclarerIndex(false, {u"NumeroAuthentifiantENT"});
  FIndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
  FIndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
  FIndexFonctionEntreprise = DeclarerIndex(false, {u"NumeroFonctionEntreprise"});
}

void TXiMaitreDeStage_Base::DeclarerReferences() {
  TXiClientServeur<TypeMaitreDeStage>::DeclarerReferences();
  DeclarerReference(u"NumeroAuthentifiant", FAuthentifiants, false);
  DeclarerReference(u"NumeroAuthentifiantCAS", FAuthentifiants, true);
  DeclarerReference(u"NumeroAuthentifiantENT", FAuthentifiants, false);
  DeclarerReference(u"NumeroCivilite", FCivilites, true);
  DeclarerReference(u"NumeroCoordonnees", FCoordonnees, true);
  DeclarerReference(u"NumeroEntreprise", FEntreprises, false);
  DeclarerReference(u"NumeroFonctionEntreprise", FFonctionsEntreprise, true);
}

TCardinalDynArray TXiMaitreDeStage_Base::NumerosMaitresDeStageDAuthentifiant(uint32_t ANumeroAuthentifiant) {
  return TableauNumerosDeCle(FIndexAuthentifiant, {ANumeroAuthentifiant});
}

TCardinalDynArray TXiMaitreDeStage_Base::NumerosMaitresDeStageDAuthentifiantCAS(uint32_t ANumeroAuthentifiant) {
  return TableauNumerosDeCle(FIndexAuthentifiantCAS, {ANumeroAuthentifiant});
}

TCardinalDynArray TXiMaitreDeStage_Base::NumerosMaitresDeStageDAuthentifiantENT(uint32_t ANumeroAuthentifiant) {
  return TableauNumerosDeCle(FIndexAuthentifiantENT, {ANumeroAuthentifiant});
}

TCardinalDynArray TXiMaitreDeStage_Base::NumerosMaitresDeStageDeCivilite(uint32_t ANumeroCivilite) {
  return TableauNumerosDeCle(FIndexCivilite, {ANumeroCivilite});
}

TCardinalDynArray TXiMaitreDeStage_Base::NumerosMaitresDeStageDEntreprise(uint32_t ANumeroEntreprise) {
  return TableauNumerosDeCle(FIndexEntrepriseNomPrenoms, {ANumeroEntreprise});
}

TCardinalDynArray TXiMaitreDeStage_Base::NumerosMaitresDeStageDeNomEtPrenoms(const Chaine& ANom,
                                                                             const Chaine& APrenoms) {
  return TableauNumerosDeCle(FIndexNomPrenoms, {ANom, APrenoms});
}

TCardinalDynArray TXiMaitreDeStage_Base::NumerosMaitresDeStageDeNomEtPrenomsApproches(const Chaine& ANom,
                                                                                      const Chaine& APrenoms) {
  return NumerosDeNomPrenomApproche(*this, ANom, APrenoms, &TypeMaitreDeStage::Prenoms).VersTableau();
}

TCardinalDynArray TXiMaitreDeStage_Base::NumerosDAuthentifiantParCreation(uint32_t TypeMaitreDeStage::*AChamp,
                                                                          uint32_t ANumeroAuthentifiant) const {
  TypeListeCardinal liste;
  for (uint32_t numero = 1; numero <= PlusGrandNumero(); ++numero)
    if (ArticleExiste(numero) &&
        static_cast<const TypeMaitreDeStage*>(RecordDeNumero(numero))->*AChamp == ANumeroAuthentifiant)
      liste.Ajouter(numero);
  return liste.VersTableau();
}

TCardinalDynArray TXiMaitreDeStage_Base::NumerosMaitresDeStageDeLoginCAS(const TypeLoginCrypte& ALogin) {
  const uint32_t authentifiant = FAuthentifiants->ChercherAuthentifiant(ALogin, GAut_CAS, GConnex_MaitresStages);
  // Masters without CAS login hold 0: a login no credential holds finds none.
  if (authentifiant == 0) return TCardinalDynArray();
  return NumerosDAuthentifiantParCreation(&TypeMaitreDeStage::NumeroAuthentifiantCAS, authentifiant);
}

uint32_t TXiMaitreDeStage_Base::NumeroMaitreDeStageDeLogin(const TypeLoginCrypte& ALogin) {
  const uint32_t authentifiant = FAuthentifiants->ChercherAuthentifiant(ALogin, GAut_Tarvik, GConnex_MaitresStages);
  if (authentifiant == 0) return 0;
  const TCardinalDynArray maitres =
      NumerosDAuthentifiantParCreation(&TypeMaitreDeStage::NumeroAuthentifiant, authentifiant);
  return maitres.Length() > 0 ? maitres[0] : 0;
}

TCardinalDynArray TXiMaitreDeStage_Base::NumerosAuthentifiantsDEmail(const Chaine& AEmail) {
  TypeEnsembleCardinal authentifiants;
  TypeCoordonnees coordonnees;
  for (uint32_t numero = 1; numero <= PlusGrandNumero(); ++numero) {
    if (!ArticleExiste(numero)) continue;
    GetCoordonnees(numero, coordonnees);
    if (AnsiSameText(coordonnees.Email, AEmail))
      authentifiants.Ajouter(static_cast<const TypeMaitreDeStage*>(RecordDeNumero(numero))->NumeroAuthentifiant);
  }
  return authentifiants.VersTableau();
}

void TXiMaitreDeStage_Base::GetCoordonnees(uint32_t ANumeroMaitre, TypeCoordonnees& ACoordonnees) {
  LireLieeOuDefaut(*this, ANumeroMaitre, &TypeMaitreDeStage::NumeroCoordonnees, *FCoordonnees, ACoordonnees);
}

TXiMaitreDeStage::TXiMaitreDeStage(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites,
                                   TXiCoordonnees* ACoordonnees, TXiEntreprise* AEntreprises,
                                   TXiFonctionEntreprise* AFonctionsEntreprise)
    : TXiMaitreDeStage_Base(AAuthentifiants, ACivilites, ACoordonnees, AEntreprises, AFonctionsEntreprise) {}

void TXiMaitreDeStage::InitialiserArticle(TypeMaitreDeStage& AArticle) {
  TXiMaitreDeStage_Base::InitialiserArticle(AArticle);
  AArticle.DestinataireBulletin = true;
  AArticle.DestinataireLettre = true;
  AArticle.EstExtrait = true;
}

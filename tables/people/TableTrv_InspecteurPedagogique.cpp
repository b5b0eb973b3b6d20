#include "tables/people/TableTrv_InspecteurPedagogique.h"

#include "platform/Assertions.h"
#include "platform/Chaines.h"
#include "tables/common/CleIndex.h"
#include "tables/common/RechercheNomPrenom.h"
#include "tables/common/RechercheSansAccents.h"
#include "tables/common/RessourcesTablesReference.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"

MK_DEFINIR_CLASSE(TXiInspecteurPedagogique_Base, TXiClientServeur<TypeInspecteurPedagogique>, nullptr)
MK_DEFINIR_CLASSE(TXiInspecteurPedagogique, TXiInspecteurPedagogique_Base, nullptr)

TXiInspecteurPedagogique_Base::TXiInspecteurPedagogique_Base(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites,
                                                             TXiCoordonnees* ACoordonnees)
    : FAuthentifiants(AAuthentifiants), FCivilites(ACivilites), FCoordonnees(ACoordonnees) {
  FIndexNomPrenom = DeclarerIndex(true, {u"Nom", u"Prenom"});
  FIndexEstExtraitNomPrenom = DeclarerIndex(false, {u"!EstExtrait", u"Nom", u"Prenom"});
  FIndexAuthentifiant = DeclarerIndex(false, {u"NumeroAuthentifiant"});
  FIndexAuthentifiantCAS = DeclarerIndex(false, {u"NumeroAuthentifiantCAS"});
  FIndexAuthentifiantENT = DeclarerIndex(false, {u"NumeroAuthentifiantENT"});
  FIndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
  FIndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
}

void TXiInspecteurPedagogique_Base::DeclarerReferences() {
  TXiClientServeur<TypeInspecteurPedagogique>::DeclarerReferences();
  DeclarerReference(u"NumeroAuthentifiant", FAuthentifiants, false);
  DeclarerReference(u"NumeroAuthentifiantCAS", FAuthentifiants, true);
  DeclarerReference(u"NumeroAuthentifiantENT", FAuthentifiants, false);
  DeclarerReference(u"NumeroCivilite", FCivilites, true);
  DeclarerReference(u"NumeroCoordonnees", FCoordonnees, true);
}

uint32_t TXiInspecteurPedagogique_Base::NumeroInspecteurDeNomPrenom(const Chaine& ANom, const Chaine& APrenom) {
  return NumeroDeCle(FIndexNomPrenom, {ANom, APrenom});
}

TypeListeCardinal TXiInspecteurPedagogique_Base::GetInspecteursDAuthentifiant(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexAuthentifiant, {ANumero});
}

TypeListeCardinal TXiInspecteurPedagogique_Base::GetInspecteursDAuthentifiantCAS(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexAuthentifiantCAS, {ANumero});
}

TypeListeCardinal TXiInspecteurPedagogique_Base::GetInspecteursDAuthentifiantENT(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexAuthentifiantENT, {ANumero});
}

TypeListeCardinal TXiInspecteurPedagogique_Base::GetInspecteursDeCivilite(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexCivilite, {ANumero});
}

void TXiInspecteurPedagogique_Base::GetCoordonnees(uint32_t ANumeroInspecteur, TypeCoordonnees& ACoordonnees) {
  MK_ASSERT(FCoordonnees != nullptr, LoadResString(rsInspecteursSansCoordonnees));
  TypeInspecteurPedagogique inspecteur;
  LireArticle(ANumeroInspecteur, inspecteur);
  if (!FCoordonnees->TryLireArticle(inspecteur.NumeroCoordonnees, ACoordonnees))
    FCoordonnees->InitialiserArticle(ACoordonnees);
}

uint32_t TXiInspecteurPedagogique_Base::GetNumeroVille(uint32_t ANumeroInspecteur) {
  TypeCoordonnees coordonnees;
  GetCoordonnees(ANumeroInspecteur, coordonnees);
  return coordonnees.NumeroVille;
}

bool TXiInspecteurPedagogique_Base::GetSMSAutorise(uint32_t ANumeroInspecteur) {
  TypeCoordonnees coordonnees;
  GetCoordonnees(ANumeroInspecteur, coordonnees);
  return coordonnees.SMSAutorise;
}

bool TXiInspecteurPedagogique_Base::GetEmailAutorise(uint32_t ANumeroInspecteur) {
  TypeCoordonnees coordonnees;
  GetCoordonnees(ANumeroInspecteur, coordonnees);
  return coordonnees.EmailAutorise;
}

bool TXiInspecteurPedagogique_Base::GetCourrierPapierAutorise(uint32_t ANumeroInspecteur) {
  TypeCoordonnees coordonnees;
  GetCoordonnees(ANumeroInspecteur, coordonnees);
  return coordonnees.CourrierPapierAutorise;
}

Chaine TXiInspecteurPedagogique_Base::GetEmail(uint32_t ANumeroInspecteur) {
  TypeCoordonnees coordonnees;
  GetCoordonnees(ANumeroInspecteur, coordonnees);
  return coordonnees.Email;
}

TXiInspecteurPedagogique::TXiInspecteurPedagogique(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites,
                                                   TXiCoordonnees* ACoordonnees)
    : TXiInspecteurPedagogique_Base(AAuthentifiants, ACivilites, ACoordonnees) {}

void TXiInspecteurPedagogique::InitialiserArticle(TypeInspecteurPedagogique& AArticle) {
  TXiInspecteurPedagogique_Base::InitialiserArticle(AArticle);
  AArticle.EstExtrait = true;
}

int32_t TXiInspecteurPedagogique::NbInspecteursDeVille(uint32_t ANumeroVille) {
  return GetInspecteursDeVille(ANumeroVille).Count();
}

uint32_t TXiInspecteurPedagogique::ChercherParNomPrenom(const Chaine& ANom, const Chaine& APrenom, bool ASansAccents) {
  if (!ASansAccents) return NumeroInspecteurDeNomPrenom(ANom, APrenom);
  return NumeroSansAccents(FIndexNomPrenom, {ANom, APrenom}, true);
}

TypeListeCardinal TXiInspecteurPedagogique::GetInspecteursDeVille(uint32_t ANumeroVille) {
  TypeListeCardinal liste;
  for (uint32_t numero = 1; numero <= PlusGrandNumero(); ++numero)
    if (ArticleExiste(numero) && GetNumeroVille(numero) == ANumeroVille) liste.Ajouter(numero);
  return liste;
}

TypeListeCardinal TXiInspecteurPedagogique::GetInspecteursDeNomPrenom(const Chaine& ANom, const Chaine& APrenom) {
  return ListeNumerosDeCle(FIndexNomPrenom, {Trim(ANom), Trim(APrenom)});
}

TypeListeCardinal TXiInspecteurPedagogique::GetInspecteursDeNomPrenomApproche(const Chaine& ANom,
                                                                              const Chaine& APrenom) {
  return NumerosDeNomPrenomApproche(*this, ANom, APrenom);
}

TypeEnsembleCardinal TXiInspecteurPedagogique::GetAuthentifiantsDEmail(const Chaine& AEmail) {
  TypeEnsembleCardinal authentifiants;
  TypeCoordonnees coordonnees;
  for (uint32_t numero = 1; numero <= PlusGrandNumero(); ++numero) {
    if (!ArticleExiste(numero)) continue;
    GetCoordonnees(numero, coordonnees);
    if (AnsiSameText(coordonnees.Email, AEmail))
      authentifiants.Ajouter(
          static_cast<const TypeInspecteurPedagogique*>(RecordDeNumero(numero))->NumeroAuthentifiant);
  }
  return authentifiants;
}

#include "tables/people/TableTrv_Responsable.h"

#include "foundation/ChaineUtil.h"
#include "platform/Chaines.h"
#include "tables/common/CleIndex.h"
#include "tables/common/RechercheNomPrenom.h"
#include "tables/common/RechercheSansAccents.h"
#include "tables/communication/TableCP_LiveEdu.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Profession.h"
#include "tables/people/TableTrv_Situation.h"

MK_DEFINIR_CLASSE(TXiResponsable_Base, TXiClientServeur<TypeResponsable>, nullptr)
MK_DEFINIR_CLASSE(TXiResponsable, TXiResponsable_Base, nullptr)

TXiResponsable_Base::TXiResponsable_Base(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites,
                                         TXiCoordonnees* ACoordonnees, TXiLiveEdu* ALiveEdu,
                                         TXiProfession* AProfessions, TXiSituation* ASituations)
    : FAuthentifiants(AAuthentifiants),
      FCivilites(ACivilites),
      FCoordonnees(ACoordonnees),
      FLiveEdu(ALiveEdu),
      FProfessions(AProfessions),
      FSituations(ASituations) {
  FIndexNomPrenomsCiviliteCoordonnees =
      DeclarerIndex(true, {u"Nom", u"Prenoms", u"NumeroCivilite", u"NumeroCoordonnees"});
  FIndexIdPrv = DeclarerIndexConditionnel<&TXiResponsable_Base::ModeIndexationIdPrv>({u"IdPrv"});
  FIndexAuthentifiantENT = DeclarerIndex(false, {u"NumeroAuthentifiantENT"});
  FIndexAuthentifiant = DeclarerIndex(false, {u"NumeroAuthentifiant"});
  FIndexAuthentifiantCAS = DeclarerIndex(false, {u"NumeroAuthentifiantCAS"});
  FIndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
  FIndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
  FIndexLiveEdu = DeclarerIndex(false, {u"NumeroLiveEdu"});
  FIndexProfession = DeclarerIndex(false, {u"NumeroProfession"});
  FIndexSituation = DeclarerIndex(false, {u"NumeroSituation"});
}

void TXiResponsable_Base::DeclarerReferences() {
  TXiClientServeur<TypeResponsable>::DeclarerReferences();
  DeclarerReference(u"NumeroAuthentifiant", FAuthentifiants, false);
  DeclarerReference(u"NumeroAuthentifiantCAS", FAuthentifiants, true);
  DeclarerReference(u"NumeroAuthentifiantENT", FAuthentifiants, false);
  DeclarerReference(u"NumeroCivilite", FCivilites, true);
  DeclarerReference(u"NumeroCoordonnees", FCoordonnees, true);
  DeclarerReference(u"NumeroLiveEdu", FLiveEdu, true);
  DeclarerReference(u"NumeroProfession", FProfessions, true);
  DeclarerReference(u"NumeroSituation", FSituations, true);
}

uint32_t TXiResponsable_Base::NumeroDIdPrv(uint32_t AIdPrv) {
  // Guardians without outside identifier are many: none is "the" one.
  if (AIdPrv == cIdPrvResponsableAucun) return 0;
  return NumeroDeCle(FIndexIdPrv, {AIdPrv});
}

TypeListeCardinal TXiResponsable_Base::GetResponsablesDAuthentifiant(uint32_t ANumeroAuthentifiant) {
  return ListeNumerosDeCle(FIndexAuthentifiant, {ANumeroAuthentifiant});
}

TypeListeCardinal TXiResponsable_Base::GetResponsablesDAuthentifiantENT(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexAuthentifiantENT, {ANumero});
}

TypeListeCardinal TXiResponsable_Base::GetResponsablesDAuthentifiantCAS(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexAuthentifiantCAS, {ANumero});
}

TypeListeCardinal TXiResponsable_Base::GetResponsablesDeCivilite(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexCivilite, {ANumero});
}

TypeListeCardinal TXiResponsable_Base::GetResponsablesDeCoordonnees(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexCoordonnees, {ANumero});
}

TypeListeCardinal TXiResponsable_Base::GetResponsablesDeProfession(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexProfession, {ANumero});
}

TypeListeCardinal TXiResponsable_Base::GetResponsablesDeSituation(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexSituation, {ANumero});
}

TXiResponsable::TXiResponsable(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites, TXiCoordonnees* ACoordonnees,
                               TXiLiveEdu* ALiveEdu, TXiProfession* AProfessions, TXiSituation* ASituations)
    : TXiResponsable_Base(AAuthentifiants, ACivilites, ACoordonnees, ALiveEdu, AProfessions, ASituations) {}

TypeModeIndexation TXiResponsable::ModeIndexationIdPrv(const TypeResponsable& AArticle) {
  return AArticle.IdPrv == cIdPrvResponsableAucun ? modeNonUnique : modeUnique;
}

void TXiResponsable::InitialiserArticle(TypeResponsable& AArticle) {
  TXiResponsable_Base::InitialiserArticle(AArticle);
  AArticle.EstExtrait = true;
  AArticle.DestinataireInfosGenerales = true;
  AArticle.EstDelegue = false;
  AArticle.IdPrv = cIdPrvResponsableAucun;
}

void TXiResponsable::GetCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) {
  LireLieeOuDefaut(*this, ANumero, &TypeResponsable::NumeroCoordonnees, *FCoordonnees, ACoordonnees);
}

Chaine TXiResponsable::GetAdresse1(uint32_t ANumero) {
  TypeCoordonnees c;
  GetCoordonnees(ANumero, c);
  return c.Adresse1;
}

Chaine TXiResponsable::GetAdresse2(uint32_t ANumero) {
  TypeCoordonnees c;
  GetCoordonnees(ANumero, c);
  return c.Adresse2;
}

Chaine TXiResponsable::GetAdresse3(uint32_t ANumero) {
  TypeCoordonnees c;
  GetCoordonnees(ANumero, c);
  return c.Adresse3;
}

Chaine TXiResponsable::GetAdresse4(uint32_t ANumero) {
  TypeCoordonnees c;
  GetCoordonnees(ANumero, c);
  return c.Adresse4;
}

Chaine TXiResponsable::GetCodePostal(uint32_t ANumero) {
  TypeCoordonnees c;
  GetCoordonnees(ANumero, c);
  return c.CodePostal;
}

Chaine TXiResponsable::GetTelephoneFixe(uint32_t ANumero) {
  TypeCoordonnees c;
  GetCoordonnees(ANumero, c);
  return c.TelephoneFixe;
}

Chaine TXiResponsable::GetAutreTelephone(uint32_t ANumero) {
  TypeCoordonnees c;
  GetCoordonnees(ANumero, c);
  return c.AutreTelephone;
}

Chaine TXiResponsable::GetTelephonePortable(uint32_t ANumero) {
  TypeCoordonnees c;
  GetCoordonnees(ANumero, c);
  return c.TelephonePortable.Numero;
}

Chaine TXiResponsable::GetIndicatifTelephonePortable(uint32_t ANumero) {
  TypeCoordonnees c;
  GetCoordonnees(ANumero, c);
  return c.TelephonePortable.Indicatif;
}

Chaine TXiResponsable::GetEmail(uint32_t ANumero) {
  TypeCoordonnees c;
  GetCoordonnees(ANumero, c);
  return c.Email;
}

uint32_t TXiResponsable::GetNumeroPays(uint32_t ANumero) {
  TypeCoordonnees c;
  GetCoordonnees(ANumero, c);
  return c.NumeroPays;
}

bool TXiResponsable::SMSAutorise(uint32_t ANumero) {
  TypeCoordonnees c;
  GetCoordonnees(ANumero, c);
  return c.SMSAutorise;
}

bool TXiResponsable::EmailAutorise(uint32_t ANumero) {
  TypeCoordonnees c;
  GetCoordonnees(ANumero, c);
  return c.EmailAutorise;
}

bool TXiResponsable::CourrierAutorise(uint32_t ANumero) {
  TypeCoordonnees c;
  GetCoordonnees(ANumero, c);
  return c.CourrierPapierAutorise;
}

bool TXiResponsable::EstAdressePrivee(uint32_t ANumero) {
  TypeCoordonnees c;
  GetCoordonnees(ANumero, c);
  return c.AdressePrivee;
}

bool TXiResponsable::AvecTelephonePortable(uint32_t ANumero) { return !Trim(GetTelephonePortable(ANumero)).empty(); }

uint32_t TXiResponsable::GetNumeroVille(uint32_t ANumero) {
  // The defaults of a new contact row have no town.
  TypeCoordonnees c;
  GetCoordonnees(ANumero, c);
  return c.NumeroVille;
}

Chaine TXiResponsable::GetVille(uint32_t ANumero) {
  const uint32_t coordonnees =
      ArticleExiste(ANumero) ? static_cast<const TypeResponsable*>(RecordDeNumero(ANumero))->NumeroCoordonnees : 0;
  if (!FCoordonnees->ArticleExiste(coordonnees)) return Chaine();
  Chaine ville;
  FCoordonnees->LibelleVilleDeCoordonnees(coordonnees, ville);
  return ville;
}

bool TXiResponsable::EstDelegue(uint32_t ANumero) {
  return ArticleExiste(ANumero) && static_cast<const TypeResponsable*>(RecordDeNumero(ANumero))->EstDelegue;
}

int32_t TXiResponsable::NombreDelegues() {
  int32_t nombre = 0;
  for (uint32_t numero = 1; numero <= PlusGrandNumero(); ++numero)
    if (EstDelegue(numero)) ++nombre;
  return nombre;
}

bool TXiResponsable::EstDestinataireInfosGenerales(uint32_t ANumero) {
  VerifierArticleExiste(ANumero, false);
  return static_cast<const TypeResponsable*>(RecordDeNumero(ANumero))->DestinataireInfosGenerales;
}

TypeListeCardinal TXiResponsable::GetResponsablesDeNomEtPrenoms(const Chaine& ANom, const Chaine& APrenoms,
                                                                bool ASansAccents) {
  TypeListeCardinal liste;
  if (!ASansAccents) {
    AjouterNumerosDeCle(FIndexNomPrenomsCiviliteCoordonnees, {ANom, APrenoms}, liste);
    return liste;
  }
  TParcoursIndex parcours;
  InitParcoursSansAccents(parcours, FIndexNomPrenomsCiviliteCoordonnees, {ANom, APrenoms});
  while (ParcoursSuivant(parcours)) {
    const auto* responsable = static_cast<const TypeResponsable*>(RecordDeNumero(parcours.NumeroCourant));
    if (ChaineUtil::ComparerSansAccents(responsable->Nom, ANom) != 0 ||
        ChaineUtil::ComparerSansAccents(responsable->Prenoms, APrenoms) != 0)
      break;
    liste.Ajouter(parcours.NumeroCourant);
  }
  return liste;
}

TypeListeCardinal TXiResponsable::GetResponsablesSimilaires(const Chaine& ANom, const Chaine& APrenoms) {
  return NumerosDeNomPrenomApproche(*this, ANom, APrenoms, &TypeResponsable::Prenoms);
}

uint32_t TXiResponsable::ChercherResponsable(const Chaine& ANom, const Chaine& APrenoms, const Chaine& AAdresse1,
                                             uint32_t ANumeroCivilite, bool ASansAccents) {
  if (ASansAccents) {
    const Chaine nom = TexteCleSansAccents(ANom);
    const Chaine prenoms = TexteCleSansAccents(APrenoms);
    const Chaine adresse = TexteCleSansAccents(AAdresse1);
    TParcoursIndex parcours;
    InitParcoursDeCle(parcours, FIndexNomPrenomsCiviliteCoordonnees, {nom, prenoms, ANumeroCivilite});
    while (ParcoursSuivant(parcours)) {
      const auto* responsable = static_cast<const TypeResponsable*>(RecordDeNumero(parcours.NumeroCourant));
      if (LibellesDifferents(responsable->Nom, ANom) || LibellesDifferents(responsable->Prenoms, APrenoms) ||
          responsable->NumeroCivilite != ANumeroCivilite)
        break;
      if (!LibellesDifferents(GetAdresse1(parcours.NumeroCourant), adresse)) return parcours.NumeroCourant;
    }
    return 0;
  }
  TypeListeCardinal candidats;
  AjouterNumerosDeCle(FIndexNomPrenomsCiviliteCoordonnees, {ANom, APrenoms, ANumeroCivilite}, candidats);
  for (int32_t i = 0; i < candidats.Count(); ++i) {
    const uint32_t numero = candidats.Element(i);
    if (ArticleExiste(numero) && GetAdresse1(numero) == AAdresse1) return numero;
  }
  return 0;
}

TypeListeCardinal TXiResponsable::GetResponsablesDeVille(uint32_t ANumeroVille) {
  TypeListeCardinal liste;
  for (uint32_t numero = 1; numero <= PlusGrandNumero(); ++numero)
    if (ArticleExiste(numero) && GetNumeroVille(numero) == ANumeroVille) liste.Ajouter(numero);
  return liste;
}

TypeEnsembleCardinal TXiResponsable::GetAuthentifiantsDEmail(const Chaine& AEmail) {
  TypeEnsembleCardinal authentifiants;
  for (uint32_t numero = 1; numero <= PlusGrandNumero(); ++numero)
    if (ArticleExiste(numero) && GetEmail(numero) == AEmail)
      authentifiants.Ajouter(static_cast<const TypeResponsable*>(RecordDeNumero(numero))->NumeroAuthentifiant);
  return authentifiants;
}

bool TXiResponsable::AdressesDifferentes(uint32_t ANumero1, uint32_t ANumero2) {
  TypeCoordonnees premier;
  TypeCoordonnees second;
  GetCoordonnees(ANumero1, premier);
  GetCoordonnees(ANumero2, second);
  // What the second guardian leaves empty is not a different address.
  if (!second.Adresse1.empty() && LibellesDifferents(premier.Adresse1, second.Adresse1)) return true;
  if (!second.Adresse2.empty() && LibellesDifferents(premier.Adresse2, second.Adresse2)) return true;
  if (!second.CodePostal.empty() && LibellesDifferents(premier.CodePostal, second.CodePostal)) return true;
  return second.NumeroVille != 0 && second.NumeroVille != premier.NumeroVille;
}

bool TXiResponsable::LibellesDifferents(const Chaine& ATexte1, const Chaine& ATexte2) {
  return ChaineUtil::ComparerSansAccents(Trim(ATexte1), Trim(ATexte2)) != 0;
}

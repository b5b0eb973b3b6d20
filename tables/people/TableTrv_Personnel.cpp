#include "tables/people/TableTrv_Personnel.h"

#include "platform/Chaines.h"
#include "tables/common/CleIndex.h"
#include "tables/common/RechercheNomPrenom.h"
#include "tables/communication/TableCP_LiveEdu.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_AutorisationPersonnel.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_CopieUtilisateur.h"
#include "tables/people/TableTrv_FonctionPersonnel.h"

MK_DEFINIR_CLASSE(TXiPersonnel_Base, TXiClientServeur<TypePersonnel>, nullptr)
MK_DEFINIR_CLASSE(TXiPersonnel, TXiPersonnel_Base, nullptr)

TXiPersonnel_Base::TXiPersonnel_Base(TXiAuthentifiant* AAuthentifiants, TXiAutorisationPersonnel* AAutorisations,
                                     TXiCivilite* ACivilites, TXiCoordonnees* ACoordonnees,
                                     TXiCopieUtilisateur* ACopiesUtilisateurs, TXiFonctionPersonnel* AFonctions,
                                     TXiLiveEdu* ALiveEdu)
    : FAuthentifiants(AAuthentifiants),
      FAutorisations(AAutorisations),
      FCivilites(ACivilites),
      FCoordonnees(ACoordonnees),
      FCopiesUtilisateurs(ACopiesUtilisateurs),
      FFonctions(AFonctions),
      FLiveEdu(ALiveEdu) {
  FIndexNomPrenom = DeclarerIndex(true, {u"Nom", u"Prenom"});
  FIndexFonctionNomPrenom = DeclarerIndex(false, {u"NumeroFonction", u"Nom", u"Prenom"});
  FIndexExtraitNomPrenom = DeclarerIndex(false, {u"!EstExtrait", u"Nom", u"Prenom"});
  FIndexSanctionFonctionNomPrenom = DeclarerIndex(false, {u"!AutoriseSanction", u"NumeroFonction", u"Nom", u"Prenom"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiPersonnel_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
  FIndexAuthentifiant = DeclarerIndex(false, {u"NumeroAuthentifiant"});
  FIndexAuthentifiantCAS = DeclarerIndex(false, {u"NumeroAuthentifiantCAS"});
  FIndexAuthentifiantENT = DeclarerIndex(false, {u"NumeroAuthentifiantENT"});
  FIndexAutorisation = DeclarerIndex(false, {u"NumeroAutorisation"});
  FIndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
  FIndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
  FIndexCopieUtilisateur = DeclarerIndex(false, {u"NumeroCopieUtilisateur"});
  FIndexLiveEdu = DeclarerIndex(false, {u"NumeroLiveEdu"});
}

void TXiPersonnel_Base::DeclarerReferences() {
  TXiClientServeur<TypePersonnel>::DeclarerReferences();
  DeclarerReference(u"NumeroAuthentifiant", FAuthentifiants, false);
  DeclarerReference(u"NumeroAuthentifiantCAS", FAuthentifiants, true);
  DeclarerReference(u"NumeroAuthentifiantENT", FAuthentifiants, false);
  DeclarerReference(u"NumeroAutorisation", FAutorisations, true);
  DeclarerReference(u"NumeroCivilite", FCivilites, true);
  DeclarerReference(u"NumeroCoordonnees", FCoordonnees, true);
  DeclarerReference(u"NumeroCopieUtilisateur", FCopiesUtilisateurs, true);
  DeclarerReference(u"NumeroFonction", FFonctions, true);
  DeclarerReference(u"NumeroLiveEdu", FLiveEdu, true);
}

uint32_t TXiPersonnel_Base::GetNumeroPersonnel(const Chaine& ANom, const Chaine& APrenom) {
  return NumeroDeCle(FIndexNomPrenom, {ANom, APrenom});
}

uint32_t TXiPersonnel_Base::GetNumeroPersonnelDOrigine(TypeOrigineCreationPersonnel AOrigine) {
  // Members made by users are out of the index: their origin finds none.
  if (::ModeIndexationOrigineCreation(AOrigine, OCPe_Expl_ChefDEtab, OCPe_Expl_ConseilDiscipline) == modeNonIndexe)
    return 0;
  return NumeroDeCle(FIndexOrigineCreation, {AOrigine});
}

TypeListeCardinal TXiPersonnel_Base::GetPersonnelsDAuthentifiant(uint32_t ANumeroAuthentifiant) {
  return ListeNumerosDeCle(FIndexAuthentifiant, {ANumeroAuthentifiant});
}

TypeListeCardinal TXiPersonnel_Base::GetPersonnelsDAuthentifiantCAS(uint32_t ANumeroAuthentifiant) {
  return ListeNumerosDeCle(FIndexAuthentifiantCAS, {ANumeroAuthentifiant});
}

TypeListeCardinal TXiPersonnel_Base::GetPersonnelsDAuthentifiantENT(uint32_t ANumeroAuthentifiant) {
  return ListeNumerosDeCle(FIndexAuthentifiantENT, {ANumeroAuthentifiant});
}

TypeListeCardinal TXiPersonnel_Base::GetPersonnelsDAutorisation(uint32_t ANumeroAutorisation) {
  return ListeNumerosDeCle(FIndexAutorisation, {ANumeroAutorisation});
}

TypeListeCardinal TXiPersonnel_Base::GetPersonnelsDeCivilite(uint32_t ANumeroCivilite) {
  return ListeNumerosDeCle(FIndexCivilite, {ANumeroCivilite});
}

TypeListeCardinal TXiPersonnel_Base::GetPersonnelsDeCoordonnees(uint32_t ANumeroCoordonnees) {
  return ListeNumerosDeCle(FIndexCoordonnees, {ANumeroCoordonnees});
}

TXiPersonnel::TXiPersonnel(TXiAuthentifiant* AAuthentifiants, TXiAutorisationPersonnel* AAutorisations,
                           TXiCivilite* ACivilites, TXiCoordonnees* ACoordonnees,
                           TXiCopieUtilisateur* ACopiesUtilisateurs, TXiFonctionPersonnel* AFonctions,
                           TXiLiveEdu* ALiveEdu)
    : TXiPersonnel_Base(AAuthentifiants, AAutorisations, ACivilites, ACoordonnees, ACopiesUtilisateurs, AFonctions,
                        ALiveEdu) {}

TypeModeIndexation TXiPersonnel::ModeIndexationOrigineCreation(const TypePersonnel& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCPe_Expl_ChefDEtab, OCPe_Expl_ConseilDiscipline);
}

void TXiPersonnel::InitialiserArticle(TypePersonnel& AArticle) {
  TXiPersonnel_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCPe_Utilisateur;
  AArticle.NumeroAutorisation = FAutorisations->NumeroAutorisationParDefaut();
  AArticle.DestinataireInfosGenerales = true;
  AArticle.EtatLienUtilisateur = ELU_NonDetermine;
}

int32_t TXiPersonnel::NbPersonnelsDeVille(uint32_t ANumeroVille) {
  // The list holds each member once.
  return GetPersonnelsDeVille(ANumeroVille).Count();
}

void TXiPersonnel::GetAutorisation(uint32_t ANumero, TypeAutorisationPersonnel& AAutorisation) {
  AAutorisation = TypeAutorisationPersonnel{};
  if (!ArticleExiste(ANumero)) return;
  const uint32_t autorisation = static_cast<const TypePersonnel*>(RecordDeNumero(ANumero))->NumeroAutorisation;
  // Not the defaults of a new profile: a member without profile has no right.
  if (!FAutorisations->TryLireArticle(autorisation, AAutorisation)) AAutorisation = TypeAutorisationPersonnel{};
}

void TXiPersonnel::GetCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) {
  VerifierArticleExiste(ANumero, false);
  const uint32_t coordonnees = static_cast<const TypePersonnel*>(RecordDeNumero(ANumero))->NumeroCoordonnees;
  if (!FCoordonnees->TryLireArticle(coordonnees, ACoordonnees)) FCoordonnees->InitialiserArticle(ACoordonnees);
}

uint32_t TXiPersonnel::GetNumeroVille(uint32_t ANumero) {
  TypeCoordonnees coordonnees;
  GetCoordonnees(ANumero, coordonnees);
  return coordonnees.NumeroVille;
}

bool TXiPersonnel::EstEmailAutorise(uint32_t ANumero) {
  TypeCoordonnees coordonnees;
  GetCoordonnees(ANumero, coordonnees);
  return coordonnees.EmailAutorise;
}

bool TXiPersonnel::EstCourrierPapierAutorise(uint32_t ANumero) {
  TypeCoordonnees coordonnees;
  GetCoordonnees(ANumero, coordonnees);
  return coordonnees.CourrierPapierAutorise;
}

Chaine TXiPersonnel::GetEmail(uint32_t ANumero) {
  TypeCoordonnees coordonnees;
  GetCoordonnees(ANumero, coordonnees);
  return coordonnees.Email;
}

bool TXiPersonnel::EstDestinataireInfosParent(uint32_t ANumero) {
  if (!ArticleExiste(ANumero)) return false;
  const auto* personnel = static_cast<const TypePersonnel*>(RecordDeNumero(ANumero));
  return personnel->DestinataireInfosParent && FFonctions->EstFonctionInfosParents(personnel->NumeroFonction);
}

bool TXiPersonnel::PeutRecevoirMailParents(uint32_t ANumero) {
  // A number that is no member raises, as EstEmailAutorise does.
  return EstEmailAutorise(ANumero) && EstDestinataireInfosParent(ANumero);
}

bool TXiPersonnel::AFonctionInfosParents(uint32_t ANumero) {
  if (!ArticleExiste(ANumero)) return false;
  return FFonctions->EstFonctionInfosParents(static_cast<const TypePersonnel*>(RecordDeNumero(ANumero))->NumeroFonction);
}

uint32_t TXiPersonnel::GetNumeroPersonnelDeLogin(const TypeLoginCrypte& ALogin) {
  const uint32_t authentifiant = FAuthentifiants->ChercherAuthentifiant(ALogin, GAut_Tarvik, GConnex_PersonnelProfs);
  if (authentifiant == 0) return 0;
  for (uint32_t numero = 1; numero <= PlusGrandNumero(); ++numero)
    if (ArticleExiste(numero) &&
        static_cast<const TypePersonnel*>(RecordDeNumero(numero))->NumeroAuthentifiant == authentifiant)
      return numero;
  return 0;
}

TypeListeCardinal TXiPersonnel::GetPersonnelsDeNomPrenom(const Chaine& ANom, const Chaine& APrenom) {
  return ListeNumerosDeCle(FIndexNomPrenom, {Trim(ANom), Trim(APrenom)});
}

TypeListeCardinal TXiPersonnel::GetPersonnelsDeNomPrenomTolerant(const Chaine& ANom, const Chaine& APrenom) {
  return NumerosDeNomPrenomApproche(*this, ANom, APrenom);
}

TypeListeCardinal TXiPersonnel::GetPersonnelsDeVille(uint32_t ANumeroVille) {
  TypeListeCardinal liste;
  for (uint32_t numero = 1; numero <= PlusGrandNumero(); ++numero)
    if (ArticleExiste(numero) && GetNumeroVille(numero) == ANumeroVille) liste.Ajouter(numero);
  return liste;
}

TypeEnsembleCardinal TXiPersonnel::GetAuthentifiantsDEmail(const Chaine& AEmail) {
  TypeEnsembleCardinal ensemble;
  for (uint32_t numero = 1; numero <= PlusGrandNumero(); ++numero)
    if (ArticleExiste(numero) && AnsiSameText(GetEmail(numero), AEmail))
      ensemble.Ajouter(static_cast<const TypePersonnel*>(RecordDeNumero(numero))->NumeroAuthentifiant);
  return ensemble;
}

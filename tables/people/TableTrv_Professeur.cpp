#include "tables/people/TableTrv_Professeur.h"

#include "platform/Assertions.h"
#include "platform/Chaines.h"
#include "tables/common/CleIndex.h"
#include "tables/settings/ParametresTrv_Ressources.h"
#include "tables/common/RechercheNomPrenom.h"
#include "tables/common/RessourcesTablesReference.h"
#include "tables/communication/TableCP_LiveEdu.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_ContraintesProfesseur.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/people/TableTrv_FonctionProf.h"
#include "tables/people/TableTrv_Grade.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_ModaliteAffectation.h"
#include "tables/structure/TableTrv_ModaliteService.h"
#include "tables/people/TableTrv_NatureSupport.h"
#include "tables/people/TableTrv_Statut.h"
#include "tables/structure/TableTrv_Ville.h"

MK_DEFINIR_CLASSE(TXiProfesseur_Base, TXiClientServeur<TypeProfesseur>, nullptr)
MK_DEFINIR_CLASSE(TXiProfesseur, TXiProfesseur_Base, nullptr)

namespace {

class TEtatTransactionXiProfesseur : public TEtatTransactionXiClientServeur {
 public:
  uint32_t FNumeroProfesseurVide = 0;
  uint32_t FNumeroProfesseurNonDesigne = 0;
};

}  // namespace

TXiProfesseur_Base::TXiProfesseur_Base(TParametresRessources* AParametresRessources, TXiAuthentifiant* AAuthentifiants,
                                       TXiAutorisationProfesseur* AAutorisations, TXiCivilite* ACivilites,
                                       TXiContraintesProfesseur* AContraintes, TXiCoordonnees* ACoordonnees,
                                       TXiDiscipline* ADisciplines, TXiEtablissement* AEtablissements,
                                       TXiFonctionProf* AFonctions, TXiGrade* AGrades,
                                       TXiInspecteurPedagogique* AInspecteurs, TXiLiveEdu* ALiveEdu,
                                       TXiMatiere* AMatieres, TXiModaliteAffectation* AModalitesAffectation,
                                       TXiModaliteService* AModalitesService, TXiNatureSupport* ANaturesSupport,
                                       TXiStatut* AStatuts, TXiVille* AVilles)
    : FParametresRessources(AParametresRessources),
      FAuthentifiants(AAuthentifiants),
      FAutorisations(AAutorisations),
      FCivilites(ACivilites),
      FContraintes(AContraintes),
      FCoordonnees(ACoordonnees),
      FDisciplines(ADisciplines),
      FEtablissements(AEtablissements),
      FFonctions(AFonctions),
      FGrades(AGrades),
      FInspecteurs(AInspecteurs),
      FLiveEdu(ALiveEdu),
      FMatieres(AMatieres),
      FModalitesAffectation(AModalitesAffectation),
      FModalitesService(AModalitesService),
      FNaturesSupport(ANaturesSupport),
      FStatuts(AStatuts),
      FVilles(AVilles) {
  FIndexNomPrenom = DeclarerIndex(true, {u"Nom", u"Prenom"});
  FIndexEstExtraitNomPrenom = DeclarerIndex(false, {u"!EstExtrait", u"Nom", u"Prenom"});
  FIndexDureeRestante = DeclarerIndex(false, {u"DureeRestante"});
  FIndexNom = DeclarerIndex(false, {u"Nom"});
  FIndexNUMEN = DeclarerIndex(false, {u"NUMEN"});
  FIndexAuthentifiant = DeclarerIndex(false, {u"NumeroAuthentifiant"});
  FIndexAuthentifiantCAS = DeclarerIndex(false, {u"NumeroAuthentifiantCAS"});
  FIndexAuthentifiantENT = DeclarerIndex(false, {u"NumeroAuthentifiantENT"});
  FIndexAuthentifiantTessarin = DeclarerIndex(false, {u"NumeroAuthentifiantTessarin"});
  FIndexAutorisation = DeclarerIndex(false, {u"NumeroAutorisation"});
  FIndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
  FIndexContraintes = DeclarerIndex(false, {u"NumeroContraintes"});
  FIndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
  FIndexDiscipline = DeclarerIndex(false, {u"NumeroDiscipline"});
  FIndexDisciplineRecrut = DeclarerIndex(false, {u"NumeroDisciplineRecrut"});
  FIndexEtablissementVS = DeclarerIndex(false, {u"NumeroEtablissementVS"});
  FIndexFonctionProf = DeclarerIndex(false, {u"NumeroFonctionProf"});
  FIndexGrade = DeclarerIndex(false, {u"NumeroGrade"});
  FIndexInspecteur = DeclarerIndex(false, {u"NumeroInspecteur"});
  FIndexLiveEdu = DeclarerIndex(false, {u"NumeroLiveEdu"});
  FIndexMatierePref = DeclarerIndex(false, {u"NumeroMatierePref"});
  FIndexModaliteAffectation = DeclarerIndex(false, {u"NumeroModaliteAffectation"});
  FIndexModaliteService = DeclarerIndex(false, {u"NumeroModaliteService"});
  FIndexNatureSupport = DeclarerIndex(false, {u"NumeroNatureSupport"});
  FIndexStatut = DeclarerIndex(false, {u"NumeroStatut"});
  FIndexVilleNaissance = DeclarerIndex(false, {u"NumeroVilleNaissance"});
}

void TXiProfesseur_Base::DeclarerReferences() {
  TXiClientServeur<TypeProfesseur>::DeclarerReferences();
  DeclarerReference(u"NumeroAuthentifiant", FAuthentifiants, false);
  DeclarerReference(u"NumeroAuthentifiantCAS", FAuthentifiants, true);
  DeclarerReference(u"NumeroAuthentifiantENT", FAuthentifiants, false);
  DeclarerReference(u"NumeroAuthentifiantTessarin", FAuthentifiants, false);
  DeclarerReference(u"NumeroAutorisation", FAutorisations, false);
  DeclarerReference(u"NumeroCivilite", FCivilites, true);
  DeclarerReference(u"NumeroContraintes", FContraintes, false);
  DeclarerReference(u"NumeroCoordonnees", FCoordonnees, true);
  DeclarerReference(u"NumeroDiscipline", FDisciplines, true);
  DeclarerReference(u"NumeroDisciplineRecrut", FDisciplines, true);
  DeclarerReference(u"NumeroEtablissementVS", FEtablissements, true);
  DeclarerReference(u"NumeroFonctionProf", FFonctions, true);
  DeclarerReference(u"NumeroGrade", FGrades, true);
  DeclarerReference(u"NumeroInspecteur", FInspecteurs, true);
  DeclarerReference(u"NumeroLiveEdu", FLiveEdu, true);
  DeclarerReference(u"NumeroMatierePref", FMatieres, false);
  DeclarerReference(u"NumeroModaliteAffectation", FModalitesAffectation, true);
  DeclarerReference(u"NumeroModaliteService", FModalitesService, true);
  DeclarerReference(u"NumeroNatureSupport", FNaturesSupport, true);
  DeclarerReference(u"NumeroStatut", FStatuts, false);
  DeclarerReference(u"NumeroVilleNaissance", FVilles, true);
}

uint32_t TXiProfesseur_Base::NumeroProfesseurDeNomPrenom(const Chaine& ANom, const Chaine& APrenom) {
  return NumeroDeCle(FIndexNomPrenom, {ANom, APrenom});
}

TypeListeCardinal TXiProfesseur_Base::GetProfesseursDAuthentifiant(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexAuthentifiant, {ANumero});
}
TypeListeCardinal TXiProfesseur_Base::GetProfesseursDAuthentifiantCAS(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexAuthentifiantCAS, {ANumero});
}
TypeListeCardinal TXiProfesseur_Base::GetProfesseursDAuthentifiantENT(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexAuthentifiantENT, {ANumero});
}
TypeListeCardinal TXiProfesseur_Base::GetProfesseursDAuthentifiantTessarin(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexAuthentifiantTessarin, {ANumero});
}
TypeListeCardinal TXiProfesseur_Base::GetProfesseursDAutorisation(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexAutorisation, {ANumero});
}
TypeListeCardinal TXiProfesseur_Base::GetProfesseursDeCivilite(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexCivilite, {ANumero});
}
TypeListeCardinal TXiProfesseur_Base::GetProfesseursDeCoordonnees(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexCoordonnees, {ANumero});
}
TypeListeCardinal TXiProfesseur_Base::GetProfesseursDeDiscipline(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexDiscipline, {ANumero});
}
TypeListeCardinal TXiProfesseur_Base::GetProfesseursDeDisciplineRecrut(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexDisciplineRecrut, {ANumero});
}
TypeListeCardinal TXiProfesseur_Base::GetProfesseursDeFonctionProf(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexFonctionProf, {ANumero});
}
TypeListeCardinal TXiProfesseur_Base::GetProfesseursDeGrade(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexGrade, {ANumero});
}
TypeListeCardinal TXiProfesseur_Base::GetProfesseursDInspecteur(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexInspecteur, {ANumero});
}
TypeListeCardinal TXiProfesseur_Base::GetProfesseursDeMatierePref(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexMatierePref, {ANumero});
}
TypeListeCardinal TXiProfesseur_Base::GetProfesseursDeModaliteAffectation(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexModaliteAffectation, {ANumero});
}
TypeListeCardinal TXiProfesseur_Base::GetProfesseursDeModaliteService(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexModaliteService, {ANumero});
}
TypeListeCardinal TXiProfesseur_Base::GetProfesseursDeNatureSupport(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexNatureSupport, {ANumero});
}
TypeListeCardinal TXiProfesseur_Base::GetProfesseursDeStatut(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexStatut, {ANumero});
}
TypeListeCardinal TXiProfesseur_Base::GetProfesseursDeVilleNaissance(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexVilleNaissance, {ANumero});
}

TXiProfesseur::TXiProfesseur(TParametresRessources* AParametresRessources, TXiAuthentifiant* AAuthentifiants,
                             TXiAutorisationProfesseur* AAutorisations, TXiCivilite* ACivilites,
                             TXiContraintesProfesseur* AContraintes, TXiCoordonnees* ACoordonnees,
                             TXiDiscipline* ADisciplines, TXiEtablissement* AEtablissements,
                             TXiFonctionProf* AFonctions, TXiGrade* AGrades, TXiInspecteurPedagogique* AInspecteurs,
                             TXiLiveEdu* ALiveEdu, TXiMatiere* AMatieres, TXiModaliteAffectation* AModalitesAffectation,
                             TXiModaliteService* AModalitesService, TXiNatureSupport* ANaturesSupport,
                             TXiStatut* AStatuts, TXiVille* AVilles)
    : TXiProfesseur_Base(AParametresRessources, AAuthentifiants, AAutorisations, ACivilites, AContraintes, ACoordonnees,
                         ADisciplines, AEtablissements, AFonctions, AGrades, AInspecteurs, ALiveEdu, AMatieres,
                         AModalitesAffectation, AModalitesService, ANaturesSupport, AStatuts, AVilles) {}

TEtatTransactionXi* TXiProfesseur::CreerEtat() const { return new TEtatTransactionXiProfesseur(); }

void TXiProfesseur::CopierEtat(TEtatTransactionXi& AEtat, TypeSensCopieEtat ASens) {
  TXiProfesseur_Base::CopierEtat(AEtat, ASens);
  auto& etat = static_cast<TEtatTransactionXiProfesseur&>(AEtat);
  if (ASens == cpeVersEtat) {
    etat.FNumeroProfesseurVide = FNumeroProfesseurVide;
    etat.FNumeroProfesseurNonDesigne = FNumeroProfesseurNonDesigne;
  } else {
    FNumeroProfesseurVide = etat.FNumeroProfesseurVide;
    FNumeroProfesseurNonDesigne = etat.FNumeroProfesseurNonDesigne;
  }
}

bool TXiProfesseur::EstModifiable(uint32_t ANumero) { return EstProfesseurNonReserve(ANumero); }

bool TXiProfesseur::EstSupprimable(uint32_t ANumero) { return EstProfesseurNonReserve(ANumero); }

bool TXiProfesseur::EstProfesseurNonReserve(uint32_t ANumero) {
  return ANumero != FNumeroProfesseurVide && ANumero != FNumeroProfesseurNonDesigne;
}

void TXiProfesseur::Vider() {
  TXiProfesseur_Base::Vider();
  FNumeroProfesseurVide = 0;
  FNumeroProfesseurNonDesigne = 0;
}

void TXiProfesseur::InitialiserArticle(TypeProfesseur& AArticle) {
  TXiProfesseur_Base::InitialiserArticle(AArticle);
  MK_ASSERT(
      FParametresRessources != nullptr && FStatuts != nullptr && FMatieres != nullptr && FAutorisations != nullptr,
      LoadResString(rsProfesseursSansTablesRequises));
  AArticle.NombreDOccurences = 1;
  AArticle.QuotiteService = FParametresRessources->GetQuotiteProfesseurParDefaut();
  AArticle.MaxHeuresServices = TypeDuree::DepuisReel(1.0 / 24);
  AArticle.NumeroStatut = FStatuts->GetStatutDefinitif();
  AArticle.NumeroMatierePref = FMatieres->GetNumeroMatiereVide();
  AArticle.NumeroAutorisation = FAutorisations->GetAutorisationPreProfil1();
  AArticle.Support = TypeSupport::Principal;
  AArticle.DestinataireInfosGenerales = true;
}

void TXiProfesseur::GetAutorisation(uint32_t ANumeroProfesseur, TypeAutorisationProfesseur& AAutorisation) {
  MK_ASSERT(FAutorisations != nullptr, LoadResString(rsProfesseursSansTableLiee));
  LireLieeOuDefaut(*this, ANumeroProfesseur, &TypeProfesseur::NumeroAutorisation, *FAutorisations, AAutorisation);
}

void TXiProfesseur::GetCoordonnees(uint32_t ANumeroProfesseur, TypeCoordonnees& ACoordonnees) {
  MK_ASSERT(FCoordonnees != nullptr, LoadResString(rsProfesseursSansTableLiee));
  LireLieeOuDefaut(*this, ANumeroProfesseur, &TypeProfesseur::NumeroCoordonnees, *FCoordonnees, ACoordonnees);
}

uint32_t TXiProfesseur::GetNumeroPays(uint32_t ANumeroProfesseur) {
  TypeCoordonnees coordonnees;
  GetCoordonnees(ANumeroProfesseur, coordonnees);
  return coordonnees.NumeroPays;
}

bool TXiProfesseur::GetEmailAutorise(uint32_t ANumeroProfesseur) {
  TypeCoordonnees coordonnees;
  GetCoordonnees(ANumeroProfesseur, coordonnees);
  return coordonnees.EmailAutorise;
}

Chaine TXiProfesseur::GetEmail(uint32_t ANumeroProfesseur) {
  TypeCoordonnees coordonnees;
  GetCoordonnees(ANumeroProfesseur, coordonnees);
  return coordonnees.Email;
}

uint32_t TXiProfesseur::GetNumeroVille(uint32_t ANumeroProfesseur) {
  MK_ASSERT(FCoordonnees != nullptr, LoadResString(rsProfesseursSansTableLiee));
  if (!ArticleExiste(ANumeroProfesseur)) return 0;
  return FCoordonnees->NumeroVilleDeCoordonnees(
      static_cast<const TypeProfesseur*>(RecordDeNumero(ANumeroProfesseur))->NumeroCoordonnees);
}

bool TXiProfesseur::EstRemplacantPotentiel(uint32_t ANumeroProfesseur) {
  TypeProfesseur professeur;
  TryLireArticle(ANumeroProfesseur, professeur);
  return professeur.RemplacantPotentiel;
}

bool TXiProfesseur::EstConsultationCDTAutorisee(uint32_t ANumeroProfesseur) {
  return ArticleExiste(ANumeroProfesseur) &&
         static_cast<const TypeProfesseur*>(RecordDeNumero(ANumeroProfesseur))->ConsultationCDTAutorisee;
}

bool TXiProfesseur::EstDestinataireInfosGenerales(uint32_t ANumeroProfesseur) {
  return ArticleExiste(ANumeroProfesseur) &&
         static_cast<const TypeProfesseur*>(RecordDeNumero(ANumeroProfesseur))->DestinataireInfosGenerales;
}

bool TXiProfesseur::EstDestinataireInfosParent(uint32_t ANumeroProfesseur) {
  return ArticleExiste(ANumeroProfesseur) &&
         static_cast<const TypeProfesseur*>(RecordDeNumero(ANumeroProfesseur))->DestinataireInfosParent;
}

TypeListeCardinal TXiProfesseur::GetProfesseursDeNomPrenom(const Chaine& ANom, const Chaine& APrenom) {
  return ListeNumerosDeCle(FIndexNomPrenom, {Trim(ANom), Trim(APrenom)});
}

TypeListeCardinal TXiProfesseur::GetProfesseursDeNomPrenomApproche(const Chaine& ANom, const Chaine& APrenom) {
  return NumerosDeNomPrenomApproche(*this, ANom, APrenom);
}

TypeEnsembleCardinal TXiProfesseur::GetAuthentifiantsDEmail(const Chaine& AEmail) {
  TypeEnsembleCardinal authentifiants;
  TypeCoordonnees coordonnees;
  for (uint32_t numero = 1; numero <= PlusGrandNumero(); ++numero) {
    if (!ArticleExiste(numero)) continue;
    GetCoordonnees(numero, coordonnees);
    if (AnsiSameText(coordonnees.Email, AEmail))
      authentifiants.Ajouter(static_cast<const TypeProfesseur*>(RecordDeNumero(numero))->NumeroAuthentifiant);
  }
  return authentifiants;
}

TypeEnsembleCardinal TXiProfesseur::GetProfesseursDeVille(uint32_t ANumeroVille) {
  TypeEnsembleCardinal professeurs;
  for (uint32_t numero = 1; numero <= PlusGrandNumero(); ++numero)
    if (ArticleExiste(numero) && GetNumeroVille(numero) == ANumeroVille) professeurs.Ajouter(numero);
  return professeurs;
}

int32_t TXiProfesseur::NbProfesseursDeVille(uint32_t ANumeroVille) {
  return GetProfesseursDeVille(ANumeroVille).Count();
}

TypeEnsembleCardinal TXiProfesseur::GetProfesseursDePays(uint32_t ANumeroPays) {
  TypeEnsembleCardinal professeurs;
  for (uint32_t numero = 1; numero <= PlusGrandNumero(); ++numero)
    if (ArticleExiste(numero) && GetNumeroPays(numero) == ANumeroPays) professeurs.Ajouter(numero);
  return professeurs;
}

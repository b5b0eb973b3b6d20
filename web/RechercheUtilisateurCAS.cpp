#include "web/RechercheUtilisateurCAS.h"

#include "base/BaseXiTrv.h"
#include "domain/AppelService.h"
#include "foundation/LoginCrypte.h"
#include "platform/Conversions.h"
#include "queries/Requetes_Authentifiant.h"
#include "queries/Requetes_AuthentifiantEleve.h"
#include "queries/Requetes_AuthentifiantInspecteur.h"
#include "queries/Requetes_AuthentifiantMaitreDeStage.h"
#include "queries/Requetes_AuthentifiantPersonnel.h"
#include "queries/Requetes_AuthentifiantProfesseur.h"
#include "queries/Requetes_AuthentifiantResponsable.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "services/interfaces/ServiceTrv_MaitreDeStage.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "shell/CustomJournal.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"

namespace {

// The candidates of a table: the numbers found, each with its CAS credential
// and contact record read from its row.
template <class TTable, class TArticle, class TListe>
void AjouterCandidatsCas(TTable* ATable, const TListe& ANumeros, int32_t ANombre, TypeUtilisateurInternet AType,
                      TListeCandidatsCas& ACandidats) {
  for (int32_t i = 0; i < ANombre; ++i) {
    const uint32_t numero = [&] {
      if constexpr (requires { ANumeros.Element(i); })
        return ANumeros.Element(i);
      else
        return ANumeros[i];
    }();
    TArticle article;
    if (!ATable->TryLireArticle(numero, article)) continue;
    ACandidats.push_back({AType, numero, article.NumeroAuthentifiantCAS, article.NumeroCoordonnees});
  }
}

template <class TArticle, class TTable>
void AjouterListeCandidatsCas(TTable* ATable, const TypeListeCardinal& ANumeros, TypeUtilisateurInternet AType,
                  TListeCandidatsCas& ACandidats) {
  AjouterCandidatsCas<TTable, TArticle>(ATable, ANumeros, ANumeros.Count(), AType, ACandidats);
}

template <class TArticle, class TTable>
void AjouterTableauCandidatsCas(TTable* ATable, const TCardinalDynArray& ANumeros, TypeUtilisateurInternet AType,
                    TListeCandidatsCas& ACandidats) {
  AjouterCandidatsCas<TTable, TArticle>(ATable, ANumeros, ANumeros.Length(), AType, ACandidats);
}

Chaine NomTypeUtilisateurCas(TypeUtilisateurInternet AType) {
  switch (AType) {
    case UProfesseur: return u"professeur";
    case UResponsable: return u"responsable";
    case UEleve: return u"élève";
    case UMaitreDeStage: return u"maître de stage";
    case UInspecteur: return u"inspecteur";
    case UPersonnel: return u"personnel";
    default: return u"utilisateur";
  }
}

}  // namespace

namespace RechercheUtilisateurCAS {

void CandidatsProfesseurs(TBaseXiTrv& ABase, const Chaine& ANom, const Chaine& APrenom,
                          TListeCandidatsCas& ACandidats) {
  TXiProfesseur* table = ABase.XiProfesseur();
  if (table == nullptr) return;
  TypeListeCardinal numeros = table->GetProfesseursDeNomPrenom(ANom, APrenom);
  if (numeros.Count() == 0) numeros = table->GetProfesseursDeNomPrenomApproche(ANom, APrenom);
  AjouterListeCandidatsCas<TypeProfesseur>(table, numeros, UProfesseur, ACandidats);
}

void CandidatsResponsables(TBaseXiTrv& ABase, const Chaine& ANom, const Chaine& APrenom,
                           TListeCandidatsCas& ACandidats) {
  TXiResponsable* table = ABase.XiResponsable();
  if (table == nullptr) return;
  TypeListeCardinal numeros = table->GetResponsablesDeNomEtPrenoms(ANom, APrenom, false);
  if (numeros.Count() == 0) numeros = table->GetResponsablesSimilaires(ANom, APrenom);
  AjouterListeCandidatsCas<TypeResponsable>(table, numeros, UResponsable, ACandidats);
}

void CandidatsEleves(TBaseXiTrv& ABase, const Chaine& ANom, const Chaine& APrenom, TDateTime ADateNaissance,
                     TListeCandidatsCas& ACandidats) {
  TXiEleve* table = ABase.XiEleve();
  if (table == nullptr || ADateNaissance == 0) return;
  if (const uint32_t exact = table->GetNumeroEleve(ANom, APrenom, ADateNaissance); exact != 0) {
    TypeListeCardinal numeros;
    numeros.Ajouter(exact);
    AjouterListeCandidatsCas<TypeEleve>(table, numeros, UEleve, ACandidats);
    return;
  }
  AjouterListeCandidatsCas<TypeEleve>(table, table->GetElevesDeNomPrenomNaissance(ANom, APrenom, ADateNaissance), UEleve,
                          ACandidats);
}

void CandidatsPersonnels(TBaseXiTrv& ABase, const Chaine& ANom, const Chaine& APrenom,
                         TListeCandidatsCas& ACandidats) {
  TXiPersonnel* table = ABase.XiPersonnel();
  if (table == nullptr) return;
  TypeListeCardinal numeros = table->GetPersonnelsDeNomPrenom(ANom, APrenom);
  if (numeros.Count() == 0) numeros = table->GetPersonnelsDeNomPrenomTolerant(ANom, APrenom);
  AjouterListeCandidatsCas<TypePersonnel>(table, numeros, UPersonnel, ACandidats);
}

void CandidatsMaitresDeStage(TBaseXiTrv& ABase, const Chaine& ANom, const Chaine& APrenom,
                             TListeCandidatsCas& ACandidats) {
  TXiMaitreDeStage* table = ABase.XiMaitreDeStage();
  if (table == nullptr) return;
  TCardinalDynArray numeros = table->NumerosMaitresDeStageDeNomEtPrenoms(ANom, APrenom);
  if (numeros.Length() == 0) numeros = table->NumerosMaitresDeStageDeNomEtPrenomsApproches(ANom, APrenom);
  AjouterTableauCandidatsCas<TypeMaitreDeStage>(table, numeros, UMaitreDeStage, ACandidats);
}

void CandidatsInspecteurs(TBaseXiTrv& ABase, const Chaine& ANom, const Chaine& APrenom,
                          TListeCandidatsCas& ACandidats) {
  TXiInspecteurPedagogique* table = ABase.XiInspecteurPedagogique();
  if (table == nullptr) return;
  TypeListeCardinal numeros = table->GetInspecteursDeNomPrenom(ANom, APrenom);
  if (numeros.Count() == 0) numeros = table->GetInspecteursDeNomPrenomApproche(ANom, APrenom);
  AjouterListeCandidatsCas<TypeInspecteurPedagogique>(table, numeros, UInspecteur, ACandidats);
}

void Candidats(TBaseXiTrv& ABase, TypeUtilisateurInternet AType, const Chaine& ANom, const Chaine& APrenom,
               TDateTime ADateNaissance, TListeCandidatsCas& ACandidats) {
  switch (AType) {
    case UProfesseur: CandidatsProfesseurs(ABase, ANom, APrenom, ACandidats); break;
    case UResponsable: CandidatsResponsables(ABase, ANom, APrenom, ACandidats); break;
    case UEleve: CandidatsEleves(ABase, ANom, APrenom, ADateNaissance, ACandidats); break;
    case UPersonnel: CandidatsPersonnels(ABase, ANom, APrenom, ACandidats); break;
    case UMaitreDeStage: CandidatsMaitresDeStage(ABase, ANom, APrenom, ACandidats); break;
    case UInspecteur: CandidatsInspecteurs(ABase, ANom, APrenom, ACandidats); break;
    default: break;
  }
}

bool Existe(TBaseXiTrv& ABase, const TypeCandidatCas& ACandidat) {
  TRequetesAuthentifiant* requetes = RequetesAuthentifiant(ABase, ACandidat.TypeUtilisateur);
  if (requetes == nullptr) return false;
  try {
    Chaine nom, prenom;
    requetes->NomEtPrenomDIndividu(ACandidat.NumeroUtilisateur, nom, prenom);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool AUnLoginCas(TBaseXiTrv& ABase, const TypeCandidatCas& ACandidat) {
  TXiAuthentifiant* authentifiants = ABase.XiAuthentifiant();
  TypeAuthentifiant authentifiant;
  return ACandidat.NoAuthentifiant != 0 && authentifiants != nullptr &&
         authentifiants->TryLireArticle(ACandidat.NoAuthentifiant, authentifiant) &&
         !authentifiant.Login.GetLogin().empty();
}

Chaine CodePostal(TBaseXiTrv& ABase, uint32_t ANoCoordonnees) {
  TXiCoordonnees* coordonnees = ABase.XiCoordonnees();
  TypeCoordonnees fiche;
  if (ANoCoordonnees == 0 || coordonnees == nullptr || !coordonnees->TryLireArticle(ANoCoordonnees, fiche))
    return Chaine();
  return fiche.CodePostal;
}

Chaine CodePostalEntreprise(TBaseXiTrv& ABase, uint32_t ANumeroMaitreDeStage) {
  TypeMaitreDeStage maitre;
  TypeEntreprise entreprise;
  if (ABase.XiMaitreDeStage() == nullptr || ABase.XiEntreprise() == nullptr ||
      !ABase.XiMaitreDeStage()->TryLireArticle(ANumeroMaitreDeStage, maitre) ||
      !ABase.XiEntreprise()->TryLireArticle(maitre.NumeroEntreprise, entreprise))
    return Chaine();
  return CodePostal(ABase, entreprise.NumeroCoordonnees);
}

TRequetesAuthentifiant* RequetesAuthentifiant(TBaseXiTrv& ABase, TypeUtilisateurInternet AType) {
  switch (AType) {
    case UProfesseur: return ABase.RequetesAuthentifiantProfesseur();
    case UResponsable: return ABase.RequetesAuthentifiantResponsable();
    case UEleve: return ABase.RequetesAuthentifiantEleve();
    case UMaitreDeStage: return ABase.RequetesAuthentifiantMaitreDeStage();
    case UInspecteur: return ABase.RequetesAuthentifiantInspecteur();
    case UPersonnel: return ABase.RequetesAuthentifiantPersonnel();
    default: return nullptr;
  }
}

TypeGenreConnexion GenreConnexion(TypeUtilisateurInternet AType) {
  switch (AType) {
    case UResponsable: return GConnex_Resp;
    case UEleve: return GConnex_Eleves;
    case UMaitreDeStage: return GConnex_MaitresStages;
    case UInspecteur: return GConnex_Academie;
    default: return GConnex_PersonnelProfs;
  }
}

uint32_t UtilisateurDeLoginCas(TBaseXiTrv& ABase, TypeUtilisateurInternet AType, const TypeLoginCrypte& ALogin) {
  TRequetesAuthentifiant* requetes = RequetesAuthentifiant(ABase, AType);
  if (requetes == nullptr || ABase.XiAuthentifiant() == nullptr || ALogin.GetLogin().empty()) return 0;
  const uint32_t authentifiant = ABase.XiAuthentifiant()->ChercherAuthentifiant(ALogin, GAut_CAS, GenreConnexion(AType));
  return authentifiant == 0 ? 0 : requetes->IndividuDAuthentifiant(authentifiant, GAut_CAS);
}

void NomEtPrenom(TBaseXiTrv& ABase, TypeUtilisateurInternet AType, uint32_t ANumero, Chaine& ANom, Chaine& APrenom) {
  ANom.clear();
  APrenom.clear();
  TRequetesAuthentifiant* requetes = RequetesAuthentifiant(ABase, AType);
  if (requetes == nullptr) return;
  try {
    requetes->NomEtPrenomDIndividu(ANumero, ANom, APrenom);
  } catch (const std::exception&) {
    ANom.clear();
    APrenom.clear();
  }
}

Chaine IdentifiantPropre(TBaseXiTrv& ABase, TypeUtilisateurInternet AType, uint32_t ANumero) {
  TRequetesAuthentifiant* requetes = RequetesAuthentifiant(ABase, AType);
  if (requetes == nullptr) return Chaine();
  TypeLoginCrypte login{};
  requetes->IdentifiantPropre(ANumero, login);
  return login.GetLogin();
}

bool EnregistrerLoginCas(TBaseXiTrv& ABase, uint32_t ANumero, TypeUtilisateurInternet AType,
                         const TypeLoginCrypte& ALogin, TCustomJournal* AJournal) {
  // Through the services of the base searched, the login as its scrambled
  // hexadecimal form.
  TListeProxiesServicesInvocables* services = ABase.Services();
  const Chaine hexa = ALogin.EnHexa();
  const auto appeler = [&](auto AGetter, const char16_t* ANom) {
    return AppelService::Appeler(services, AGetter, ANom,
                                 [&](auto& AService) { return AService.ModifierLoginCAS(ANumero, hexa); });
  };
  bool enregistre = false;
  switch (AType) {
    case UProfesseur:
      enregistre = appeler(ServiceTrv_Professeur::ServiceProfesseur, u"ServiceTrv_Professeur.ModifierLoginCAS");
      break;
    case UResponsable:
      enregistre = appeler(ServiceTrv_Responsable::ServiceResponsable, u"ServiceTrv_Responsable.ModifierLoginCAS");
      break;
    case UEleve: enregistre = appeler(ServiceTrv_Eleve::ServiceEleve, u"ServiceTrv_Eleve.ModifierLoginCAS"); break;
    case UMaitreDeStage:
      enregistre =
          appeler(ServiceTrv_MaitreDeStage::ServiceMaitreDeStage, u"ServiceTrv_MaitreDeStage.ModifierLoginCAS");
      break;
    case UInspecteur:
      enregistre = appeler(ServiceTrv_InspecteurPedagogique::ServiceInspecteurPedagogique,
                           u"ServiceTrv_InspecteurPedagogique.ModifierLoginCAS");
      break;
    case UPersonnel:
      enregistre = appeler(ServiceTrv_Personnel::ServicePersonnel, u"ServiceTrv_Personnel.ModifierLoginCAS");
      break;
    default: break;
  }
  if (AJournal != nullptr) {
    Chaine nom, prenom;
    NomEtPrenom(ABase, AType, ANumero, nom, prenom);
    AJournal->EcrireSiActif(Chaine(enregistre ? u"[EnregistrerLoginCas] " : u"[EnregistrerLoginCas] Échec : ") +
                            u"identifiant CAS \"" + ALogin.GetLogin() + u"\" lié à l'utilisateur " +
                            NomTypeUtilisateurCas(AType) + u" " + nom + u" " + prenom + u" (n° " + UIntToStr(ANumero) +
                            u")");
  }
  return enregistre;
}

}  // namespace RechercheUtilisateurCAS

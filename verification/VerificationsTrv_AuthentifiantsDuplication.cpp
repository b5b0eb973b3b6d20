// The split of a credential several persons share, and its login loop.
#include "base/BaseXiTrv.h"
#include "datacore/XiClientServeur.h"
#include "foundation/Erreur.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "platform/Chaines.h"
#include "platform/Format.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "services/interfaces/ServiceTrv_MaitreDeStage.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "verification/RessourcesVerificationsMetier.h"
#include "verification/VerificationsTrv_Authentifiants.h"
#include "verification/VerificationsTrv_AuthentifiantsSecrets.h"

// A namespace of its own: the sources of a layer are compiled in batches.
namespace AuthentifiantsDuplication {

// The failures of a split name the person, never the login.

// The person tables, as the split visits them.
enum class TypePersonne : uint8_t { InspecteurPedagogique, Responsable, Professeur, Personnel, MaitreDeStage, Eleve };

constexpr TypePersonne cOrdreCollecte[] = {
    TypePersonne::InspecteurPedagogique, TypePersonne::Responsable, TypePersonne::Professeur, TypePersonne::Personnel,
    TypePersonne::MaitreDeStage,         TypePersonne::Eleve};
constexpr TypePersonne cOrdreCopie[] = {TypePersonne::Eleve,         TypePersonne::InspecteurPedagogique,
                                        TypePersonne::MaitreDeStage, TypePersonne::Personnel,
                                        TypePersonne::Professeur,    TypePersonne::Responsable};

// The credential fields of one person (Tessarin: teachers only).
struct TChampsAuthentifiant {
  uint32_t Propre = 0;
  uint32_t ENT = 0;
  uint32_t CAS = 0;
  uint32_t Tessarin = 0;
};

TXiClientServeur_* TableDe(TBaseXiTrv& ABase, TypePersonne APersonne) {
  switch (APersonne) {
    case TypePersonne::InspecteurPedagogique: return ABase.XiInspecteurPedagogique();
    case TypePersonne::Responsable: return ABase.XiResponsable();
    case TypePersonne::Professeur: return ABase.XiProfesseur();
    case TypePersonne::Personnel: return ABase.XiPersonnel();
    case TypePersonne::MaitreDeStage: return ABase.XiMaitreDeStage();
    case TypePersonne::Eleve: return ABase.XiEleve();
  }
  return nullptr;
}

template <class TRecord, class TTable>
TChampsAuthentifiant LireChamps(TTable* ATable, uint32_t ANumero, bool AAvecTessarin = false) {
  TRecord personne;
  ATable->LireArticle(ANumero, personne);
  TChampsAuthentifiant champs;
  champs.Propre = personne.NumeroAuthentifiant;
  champs.ENT = personne.NumeroAuthentifiantENT;
  champs.CAS = personne.NumeroAuthentifiantCAS;
  if constexpr (requires { personne.NumeroAuthentifiantTessarin; })
    if (AAvecTessarin) champs.Tessarin = personne.NumeroAuthentifiantTessarin;
  return champs;
}

// Raises EExceptionArticleInexistant when the person does not exist.
TChampsAuthentifiant ChampsDe(TBaseXiTrv& ABase, TypePersonne APersonne, uint32_t ANumero) {
  switch (APersonne) {
    case TypePersonne::InspecteurPedagogique:
      return LireChamps<TypeInspecteurPedagogique>(ABase.XiInspecteurPedagogique(), ANumero);
    case TypePersonne::Responsable: return LireChamps<TypeResponsable>(ABase.XiResponsable(), ANumero);
    case TypePersonne::Professeur: return LireChamps<TypeProfesseur>(ABase.XiProfesseur(), ANumero, true);
    case TypePersonne::Personnel: return LireChamps<TypePersonnel>(ABase.XiPersonnel(), ANumero);
    case TypePersonne::MaitreDeStage: return LireChamps<TypeMaitreDeStage>(ABase.XiMaitreDeStage(), ANumero);
    case TypePersonne::Eleve: return LireChamps<TypeEleve>(ABase.XiEleve(), ANumero);
  }
  return {};
}

// The kind of the person's reference to the credential, in the order
// own, CAS, workspace, grade book; own when none matches.
TypeGenreAuthentifiant GenreDeReference(const TChampsAuthentifiant& AChamps, uint32_t ANumeroAuthentifiant) {
  if (AChamps.Propre == ANumeroAuthentifiant) return GAut_Tarvik;
  if (AChamps.CAS == ANumeroAuthentifiant) return GAut_CAS;
  if (AChamps.ENT == ANumeroAuthentifiant) return GAut_ENT;
  if (AChamps.Tessarin != 0 && AChamps.Tessarin == ANumeroAuthentifiant) return GAut_Tessarin;
  return GAut_Tarvik;
}

// The service of the verified base; raises when the base has none, so
// that the caller's refusal handling applies.
template <class I>
IPtr<I> ServiceDe(TBaseXi* ABase) {
  IPtr<I> service = ABase != nullptr ? ABase->GetService<I>() : nullptr;
  if (!service) throw Exception(LoadResString(rsServiceAbsentAuthentifiantsDuplication));
  return service;
}

void AffecterAuthentifiantInitial(TBaseXiTrv& ABase, TypePersonne APersonne, uint32_t ANumero,
                                  TypeGenreAuthentifiant AGenre) {
  switch (APersonne) {
    case TypePersonne::InspecteurPedagogique:
      ServiceDe<IServiceInspecteurPedagogique>(&ABase)->AffecterAuthentifiantInitialDeGenre(ANumero, AGenre);
      return;
    case TypePersonne::Responsable:
      ServiceDe<IServiceResponsable>(&ABase)->AffecterAuthentifiantInitialDeGenre(ANumero, AGenre);
      return;
    case TypePersonne::Professeur:
      ServiceDe<IServiceProfesseur>(&ABase)->AffecterAuthentifiantInitialDeGenre(ANumero, AGenre);
      return;
    case TypePersonne::Personnel:
      ServiceDe<IServicePersonnel>(&ABase)->AffecterAuthentifiantInitialDeGenre(ANumero, AGenre);
      return;
    case TypePersonne::MaitreDeStage:
      ServiceDe<IServiceMaitreDeStage>(&ABase)->AffecterAuthentifiantInitialDeGenre(ANumero, AGenre);
      return;
    case TypePersonne::Eleve:
      ServiceDe<IServiceEleve>(&ABase)->AffecterAuthentifiantInitialDeGenre(ANumero, AGenre);
      return;
  }
}

// The population the working copy is given for a table; Eleve and
// MaitreDeStage keep the shared credential's.
TypeGenreConnexion GenreConnexionDeCopie(TypePersonne APersonne, TypeGenreConnexion APartage) {
  switch (APersonne) {
    case TypePersonne::InspecteurPedagogique: return GConnex_Academie;
    case TypePersonne::Personnel:
    case TypePersonne::Professeur: return GConnex_PersonnelProfs;
    case TypePersonne::Responsable: return GConnex_Resp;
    default: return APartage;
  }
}

// The population a table's credentials serve.
TypeGenreConnexion GenreConnexionDeTable(TypePersonne APersonne) {
  switch (APersonne) {
    case TypePersonne::InspecteurPedagogique: return GConnex_Academie;
    case TypePersonne::Personnel:
    case TypePersonne::Professeur: return GConnex_PersonnelProfs;
    case TypePersonne::Responsable: return GConnex_Resp;
    case TypePersonne::MaitreDeStage: return GConnex_MaitresStages;
    case TypePersonne::Eleve: return GConnex_Eleves;
  }
  return GConnex_PersonnelProfs;
}

// The hexadecimal text of a scrambled field, wiped when it goes.
class THexaSecret {
 public:
  explicit THexaSecret(Chaine ATexte) : Texte(std::move(ATexte)) {}
  ~THexaSecret() { AuthentifiantsVerification::Effacer(Texte.data(), Texte.size() * sizeof(Chaine::value_type)); }
  THexaSecret(const THexaSecret&) = delete;
  THexaSecret& operator=(const THexaSecret&) = delete;
  Chaine Texte;
};

bool Contient(const TypeListeCardinal& AListe, uint32_t ANumero) {
  for (int32_t i = 0; i < AListe.Count(); ++i)
    if (AListe.Element(i) == ANumero) return true;
  return false;
}

}  // namespace AuthentifiantsDuplication

namespace AD = AuthentifiantsDuplication;

// ---- The login loop

VerificateurTrv_Authentifiant::TypeIssueBoucleLogin VerificateurTrv_Authentifiant::BoucleLogin(
    TypeLoginCrypte& ALogin, uint32_t& ACompteur, const std::function<void()>& AAppel,
    const std::function<bool()>& ARefusLoginUtilise) {
  for (uint32_t essais = 0;; ++essais) {
    try {
      AAppel();
      return TypeIssueBoucleLogin::Reussie;
    } catch (const std::exception&) {
      // Only a login already in use is worth another suffix.
      if (!ARefusLoginUtilise()) return TypeIssueBoucleLogin::RefusAutre;
    }
    if (essais >= cNombreMaximumEssaisLogin) return TypeIssueBoucleLogin::EssaisEpuises;
    const uint32_t compteur = ACompteur + 1;
    const Chaine texte = Format(u"%s%d", {ALogin.GetLogin(), compteur});
    TypeLoginCrypte essai{};
    essai.SetLogin(texte);
    // The field cuts a longer text: the same login would be tried again.
    if (essai.GetLogin() != AnsiUpperCase(Trim(texte))) {
      AuthentifiantsVerification::Effacer(&essai, sizeof essai);
      return TypeIssueBoucleLogin::SansSuffixeLibre;
    }
    ACompteur = compteur;
    ALogin = essai;
  }
}

// ---- The split

TDuplicateurAuthentifiant::TDuplicateurAuthentifiant() : FAuthentifiant(std::make_unique<TypeAuthentifiant>()) {}

TDuplicateurAuthentifiant::~TDuplicateurAuthentifiant() {
  AuthentifiantsVerification::Effacer(FAuthentifiant.get(), sizeof(TypeAuthentifiant));
}

void TDuplicateurAuthentifiant::Echec(const Chaine& AMessage) {
  Chaine texte = FEchecs ? FEchecs->GetMessage() + u"\r\n" : Chaine();
  texte += AMessage;
  FEchecs = IPtr<IErreur>(new TErreur(texte));
}

void TDuplicateurAuthentifiant::DupliquerLAuthentifiant(uint32_t ANumeroAuthentifiant, TBaseXiTrv* ABaseXiTrv) {
  FBaseXiTrv = ABaseXiTrv;
  FNumeroAuthentifiant = ANumeroAuthentifiant;
  FEchecs.reset();
  FDictionnaireGenre.clear();
  FDictionnaireReferencant.clear();
  if (FBaseXiTrv == nullptr || FBaseXiTrv->XiAuthentifiant() == nullptr) return;
  // A credential that is gone has nobody left to split it between.
  if (!FBaseXiTrv->XiAuthentifiant()->TryLireArticle(FNumeroAuthentifiant, *FAuthentifiant)) return;
  Collecter();
  AuthentifiantsVerification::AppelSansErreur(
      [&] { AD::ServiceDe<IServiceAuthentifiant>(FBaseXiTrv)->Supprimer(FNumeroAuthentifiant); });
  Copier();
  AuthentifiantsVerification::Effacer(FAuthentifiant.get(), sizeof(TypeAuthentifiant));
}

void TDuplicateurAuthentifiant::Collecter() {
  TBaseXiTrv& base = *FBaseXiTrv;
  TXiAuthentifiant* authentifiants = base.XiAuthentifiant();
  for (const AD::TypePersonne personne : AD::cOrdreCollecte) {
    TXiClientServeur_* table = AD::TableDe(base, personne);
    if (table == nullptr) continue;
    TypeListeCardinal referencants;
    authentifiants->NumerosReferencantDepuis(FNumeroAuthentifiant, table, referencants);
    std::vector<uint32_t>& liste = FDictionnaireReferencant[table->ClassName()];
    liste.clear();
    for (int32_t i = 0; i < referencants.Count(); ++i) liste.push_back(referencants.Element(i));
    if (liste.empty()) continue;
    auto genres = std::make_unique<std::map<uint32_t, TypeGenreAuthentifiant>>();
    for (const uint32_t numero : liste) {
      TypeGenreAuthentifiant genre = GAut_Tarvik;
      // A person that cannot be read or detached stays out of the copy.
      if (!AuthentifiantsVerification::AppelSansErreur([&] {
            genre = AD::GenreDeReference(AD::ChampsDe(base, personne, numero), FNumeroAuthentifiant);
            AD::AffecterAuthentifiantInitial(base, personne, numero, genre);
          }))
        continue;
      (*genres)[numero] = genre;
    }
    FDictionnaireGenre[table->ClassName()] = std::move(genres);
  }
}

void TDuplicateurAuthentifiant::Copier() {
  using VerificateurTrv_Authentifiant::TypeIssueBoucleLogin;
  TBaseXiTrv& base = *FBaseXiTrv;
  TXiAuthentifiant* authentifiants = base.XiAuthentifiant();
  for (const AD::TypePersonne personne : AD::cOrdreCopie) {
    TXiClientServeur_* table = AD::TableDe(base, personne);
    if (table == nullptr) continue;
    const Chaine classe = table->ClassName();
    const auto referencants = FDictionnaireReferencant.find(classe);
    const auto genres = FDictionnaireGenre.find(classe);
    if (referencants == FDictionnaireReferencant.end() || referencants->second.empty() ||
        genres == FDictionnaireGenre.end() || !genres->second)
      continue;
    // One working copy and one counter for the whole table: each suffix
    // is appended to the login the previous person ended with.
    AuthentifiantsVerification::TAuthentifiantSecret copie(*FAuthentifiant);
    copie.Valeur.GenreConnexion = AD::GenreConnexionDeCopie(personne, FAuthentifiant->GenreConnexion);
    uint32_t compteur = 0;
    for (const uint32_t numero : referencants->second) {
      const auto entree = genres->second->find(numero);
      if (entree == genres->second->end()) continue;
      // Each call is given its own copy of the record: a service may write
      // into it.
      const auto enregistrement = [&](const std::function<void(TypeAuthentifiant&)>& AAppel) {
        AuthentifiantsVerification::TAuthentifiantSecret parametre(copie.Valeur);
        AAppel(parametre.Valeur);
      };
      const auto login = [&] { return std::make_unique<AD::THexaSecret>(copie.Valeur.Login.EnHexa()); };
      switch (entree->second) {
        case GAut_ENT:
          AuthentifiantsVerification::AppelSansErreur([&] {
            switch (personne) {
              case AD::TypePersonne::Eleve:
                AD::ServiceDe<IServiceEleve>(&base)->ModifierLoginENT(numero, login()->Texte);
                break;
              case AD::TypePersonne::MaitreDeStage:
                AD::ServiceDe<IServiceMaitreDeStage>(&base)->ModifierLoginENT(numero, login()->Texte);
                break;
              case AD::TypePersonne::InspecteurPedagogique:
                AD::ServiceDe<IServiceInspecteurPedagogique>(&base)->ModifierLoginENT(numero, login()->Texte);
                break;
              case AD::TypePersonne::Personnel:
                AD::ServiceDe<IServicePersonnel>(&base)->ModifierLoginENT(numero, login()->Texte);
                break;
              case AD::TypePersonne::Professeur:
                enregistrement([&](TypeAuthentifiant& A) {
                  AD::ServiceDe<IServiceProfesseur>(&base)->ModifierAuthentifiantENT(numero, A, false);
                });
                break;
              case AD::TypePersonne::Responsable:
                enregistrement([&](TypeAuthentifiant& A) {
                  AD::ServiceDe<IServiceResponsable>(&base)->ModifierAuthentifiantENT(numero, A, false);
                });
                break;
            }
          });
          break;
        case GAut_CAS:
          AuthentifiantsVerification::AppelSansErreur([&] {
            switch (personne) {
              case AD::TypePersonne::Eleve:
                AD::ServiceDe<IServiceEleve>(&base)->ModifierLoginCAS(numero, login()->Texte);
                break;
              case AD::TypePersonne::MaitreDeStage:
                AD::ServiceDe<IServiceMaitreDeStage>(&base)->ModifierLoginCAS(numero, login()->Texte);
                break;
              case AD::TypePersonne::InspecteurPedagogique:
                enregistrement([&](TypeAuthentifiant& A) {
                  AD::ServiceDe<IServiceInspecteurPedagogique>(&base)->ModifierAuthentifiantCAS(numero, A, false);
                });
                break;
              case AD::TypePersonne::Personnel:
                enregistrement([&](TypeAuthentifiant& A) {
                  AD::ServiceDe<IServicePersonnel>(&base)->ModifierAuthentifiantCAS(numero, A, false);
                });
                break;
              case AD::TypePersonne::Professeur:
                enregistrement([&](TypeAuthentifiant& A) {
                  AD::ServiceDe<IServiceProfesseur>(&base)->ModifierAuthentifiantCAS(numero, A, false);
                });
                break;
              case AD::TypePersonne::Responsable:
                enregistrement([&](TypeAuthentifiant& A) {
                  AD::ServiceDe<IServiceResponsable>(&base)->ModifierAuthentifiantCAS(numero, A, false);
                });
                break;
            }
          });
          break;
        case GAut_Tessarin:
          if (personne == AD::TypePersonne::Professeur)
            AuthentifiantsVerification::AppelSansErreur([&] {
              enregistrement([&](TypeAuthentifiant& A) {
                AD::ServiceDe<IServiceProfesseur>(&base)->ModifierAuthentifiantTessarin(numero, A, false);
              });
            });
          break;
        case GAut_Tarvik: {
          const uint32_t detenteur = authentifiants->ChercherAuthentifiant(
              copie.Valeur.Login, copie.Valeur.GenreAuthentifiant, copie.Valeur.GenreConnexion);
          bool dejaDetenu = false;
          if (detenteur != 0) {
            TypeListeCardinal siens;
            authentifiants->NumerosReferencantDepuis(detenteur, table, siens);
            dejaDetenu = AD::Contient(siens, numero);
          }
          // After a refusal: is the login held by a credential that is not
          // the person's own, for the copy's population or his table's?
          const auto loginUtilise = [&] {
            AD::TChampsAuthentifiant champs;
            if (!AuthentifiantsVerification::AppelSansErreur([&] { champs = AD::ChampsDe(base, personne, numero); }))
              return false;
            for (const TypeGenreConnexion connexion :
                 {copie.Valeur.GenreConnexion, AD::GenreConnexionDeTable(personne)}) {
              const uint32_t autre = authentifiants->ChercherAuthentifiant(copie.Valeur.Login, GAut_Tarvik, connexion);
              if (autre != 0 && autre != champs.Propre) return true;
            }
            return false;
          };
          const auto boucle = [&](const std::function<void()>& AAppel) {
            const TypeIssueBoucleLogin issue =
                VerificateurTrv_Authentifiant::BoucleLogin(copie.Valeur.Login, compteur, AAppel, loginUtilise);
            switch (issue) {
              case TypeIssueBoucleLogin::Reussie: break;
              case TypeIssueBoucleLogin::RefusAutre:
                Echec(Format(LoadResString(rsLoginRefuse), {classe, numero}));
                break;
              case TypeIssueBoucleLogin::SansSuffixeLibre:
                Echec(Format(LoadResString(rsLoginSansSuffixeLibre), {classe, numero}));
                break;
              case TypeIssueBoucleLogin::EssaisEpuises:
                Echec(Format(LoadResString(rsLoginEssaisEpuises),
                             {VerificateurTrv_Authentifiant::cNombreMaximumEssaisLogin, classe, numero}));
                break;
            }
          };
          const bool parLogin = personne == AD::TypePersonne::Eleve || personne == AD::TypePersonne::MaitreDeStage;
          if (parLogin) {
            if (!dejaDetenu)
              boucle([&] {
                if (personne == AD::TypePersonne::Eleve)
                  AD::ServiceDe<IServiceEleve>(&base)->ModifierLogin(numero, login()->Texte);
                else
                  AD::ServiceDe<IServiceMaitreDeStage>(&base)->ModifierLogin(numero, login()->Texte);
              });
            const bool motDePasse = AuthentifiantsVerification::AppelSansErreur([&] {
              const AD::THexaSecret hexa(copie.Valeur.MotDePasse.EnHexa());
              if (personne == AD::TypePersonne::Eleve)
                AD::ServiceDe<IServiceEleve>(&base)->ModifierMotDePasse(numero, hexa.Texte, copie.Valeur.MasquerMDP);
              else
                AD::ServiceDe<IServiceMaitreDeStage>(&base)->ModifierMotDePasse(numero, hexa.Texte,
                                                                                copie.Valeur.MasquerMDP);
            });
            if (!motDePasse) Echec(Format(LoadResString(rsMotDePasseRefuse), {classe, numero}));
            break;
          }
          if (dejaDetenu) {
            const bool motDePasse = AuthentifiantsVerification::AppelSansErreur([&] {
              const AD::THexaSecret hexa(copie.Valeur.MotDePasse.EnHexa());
              AD::ServiceDe<IServiceAuthentifiant>(&base)->ModifierMotDePasseEnHexa(detenteur, hexa.Texte);
            });
            if (!motDePasse) Echec(Format(LoadResString(rsMotDePasseRefuse), {classe, numero}));
            break;
          }
          boucle([&] {
            enregistrement([&](TypeAuthentifiant& A) {
              switch (personne) {
                case AD::TypePersonne::InspecteurPedagogique:
                  AD::ServiceDe<IServiceInspecteurPedagogique>(&base)->ModifierAuthentifiant(numero, A, false);
                  break;
                case AD::TypePersonne::Personnel:
                  AD::ServiceDe<IServicePersonnel>(&base)->ModifierAuthentifiant(numero, A, false);
                  break;
                case AD::TypePersonne::Professeur:
                  AD::ServiceDe<IServiceProfesseur>(&base)->ModifierAuthentifiant(numero, A, false);
                  break;
                case AD::TypePersonne::Responsable:
                  AD::ServiceDe<IServiceResponsable>(&base)->ModifierAuthentifiant(numero, A, false);
                  break;
                default: break;
              }
            });
          });
          break;
        }
      }
    }
  }
}

// The teachers' service: a teacher's contact row (address, telephones,
// e-mail and the consents to be contacted), his permission profile, his
// right to consult the lesson book and whether he receives the general and
// the parents' information. The contact row changes only through the
// contact service; the teacher row keeps its number, and a teacher who has
// none gets one on his first contact change.
#include <iterator>
#include <type_traits>
#include <utility>
#include <variant>

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/DetenteursCoordonneesAuthentifiants.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/people/ImplServiceTrv_Professeur.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Professeur.h"

// A namespace of its own: the sources of a layer are compiled in batches.
namespace ProfesseurCoordonnees {

// The contact fields a teacher changes one at a time.
enum class Champ : uint8_t {
  Adresse1,
  Adresse2,
  Adresse3,
  Adresse4,
  CodePostal,
  Ville,
  Pays,
  TelephoneFixe,
  TelephonePortable,
  Indicatif,
  AccepteSMS,
  AccepteEmail,
  AccepteCourrier,
};

// A field's value as the modifier received it.
using TValeur = std::variant<Chaine, uint32_t, bool>;

template <class TChamp>
TChamp Depuis(const TValeur& AValeur) {
  if constexpr (std::is_same_v<TChamp, Boolean>)
    return Boolean(std::get<bool>(AValeur));
  else
    return std::get<TChamp>(AValeur);
}

// One field: how its value goes into a new contact row, and how the
// contact service sets it on the teacher's existing one.
struct TLigne {
  void (*Poser)(TypeCoordonnees& ANouveau, const TValeur& AValeur);
  void (*Modifier)(IServiceCoordonnees& AService, const TXiCoordonnees& ATable, uint32_t ANumero,
                   const TValeur& AValeur);
};

// The field and the contact service's modifier of that field.
template <auto AChamp, auto AMethode>
constexpr TLigne LigneSimple() {
  using TChamp = std::remove_cvref_t<decltype(std::declval<TypeCoordonnees&>().*AChamp)>;
  return {[](TypeCoordonnees& ANouveau, const TValeur& AValeur) { ANouveau.*AChamp = Depuis<TChamp>(AValeur); },
          [](IServiceCoordonnees& AService, const TXiCoordonnees&, uint32_t ANumero, const TValeur& AValeur) {
            (AService.*AMethode)(ANumero, Depuis<TChamp>(AValeur));
          }};
}

// The mobile goes to the contact service whole: the other half is the
// stored one.
constexpr TLigne kLigneNumeroPortable{
    [](TypeCoordonnees& ANouveau, const TValeur& AValeur) {
      ANouveau.TelephonePortable.Numero = std::get<Chaine>(AValeur);
    },
    [](IServiceCoordonnees& AService, const TXiCoordonnees& ATable, uint32_t ANumero, const TValeur& AValeur) {
      ModifierNumeroPortable(AService, ATable, ANumero, std::get<Chaine>(AValeur));
    }};
constexpr TLigne kLigneIndicatifPortable{
    [](TypeCoordonnees& ANouveau, const TValeur& AValeur) {
      ANouveau.TelephonePortable.Indicatif = std::get<Chaine>(AValeur);
    },
    [](IServiceCoordonnees& AService, const TXiCoordonnees& ATable, uint32_t ANumero, const TValeur& AValeur) {
      ModifierIndicatifPortable(AService, ATable, ANumero, std::get<Chaine>(AValeur));
    }};

// In the order of Champ.
constexpr TLigne kLignes[] = {
    LigneSimple<&TypeCoordonnees::Adresse1, &IServiceCoordonnees::ModifierAdresse1>(),
    LigneSimple<&TypeCoordonnees::Adresse2, &IServiceCoordonnees::ModifierAdresse2>(),
    LigneSimple<&TypeCoordonnees::Adresse3, &IServiceCoordonnees::ModifierAdresse3>(),
    LigneSimple<&TypeCoordonnees::Adresse4, &IServiceCoordonnees::ModifierAdresse4>(),
    LigneSimple<&TypeCoordonnees::CodePostal, &IServiceCoordonnees::ModifierCodePostal>(),
    LigneSimple<&TypeCoordonnees::NumeroVille, &IServiceCoordonnees::ModifierNumeroVille>(),
    LigneSimple<&TypeCoordonnees::NumeroPays, &IServiceCoordonnees::ModifierNumeroPays>(),
    LigneSimple<&TypeCoordonnees::TelephoneFixe, &IServiceCoordonnees::ModifierTelephoneFixe>(),
    kLigneNumeroPortable,
    kLigneIndicatifPortable,
    LigneSimple<&TypeCoordonnees::SMSAutorise, &IServiceCoordonnees::ModifierSMSAutorise>(),
    LigneSimple<&TypeCoordonnees::EmailAutorise, &IServiceCoordonnees::ModifierEmailAutorise>(),
    LigneSimple<&TypeCoordonnees::CourrierPapierAutorise, &IServiceCoordonnees::ModifierCourrierPapierAutorise>(),
};
static_assert(std::size(kLignes) == static_cast<size_t>(Champ::AccepteCourrier) + 1);

// The teacher checked as modifiable (the default teacher is refused), then
// read: the contact changes start so.
TypeProfesseur LireModifiable(TXiProfesseur& AProfesseurs, uint32_t ANumeroProfesseur) {
  TServicesBase::VerifierArticleModifiable(&AProfesseurs, ANumeroProfesseur);
  TypeProfesseur professeur;
  AProfesseurs.LireArticle(ANumeroProfesseur, professeur);
  return professeur;
}

// The field AChamp set to AValeur on the teacher's contact row, or a new
// contact row of the defaults holding it; one transaction. The town and
// country numbers are the contact table's to check.
void ModifierChamp(TServiceLocal& AService, uint32_t ANumeroProfesseur, Champ AChamp, const TValeur& AValeur) {
  TBaseXiTrv& base = AService.BaseTrv();
  TXiProfesseur& professeurs = *base.XiProfesseur();
  TypeProfesseur professeur = LireModifiable(professeurs, ANumeroProfesseur);
  const TLigne& ligne = kLignes[static_cast<size_t>(AChamp)];
  AService.DansTransaction([&] {
    TXiCoordonnees& coordonnees = *base.XiCoordonnees();
    ModifierCoordonneesDetenues(
        coordonnees, *AService.Service<IServiceCoordonnees>(), professeur.NumeroCoordonnees,
        [&](IServiceCoordonnees& AContacts, uint32_t ANumero) {
          ligne.Modifier(AContacts, coordonnees, ANumero, AValeur);
        },
        [&](TypeCoordonnees& ANouveau) { ligne.Poser(ANouveau, AValeur); },
        [&] { Ecriture(professeurs, ANumeroProfesseur, professeur); });
  });
}

}  // namespace ProfesseurCoordonnees

// ---- The contact row as a whole

void TServiceProfesseur::ModifierNumeroCoordonnees(uint32_t ANumeroProfesseur, uint32_t ANumeroCoordonnees,
                                                   bool AAvecSuppression) {
  TypeProfesseur professeur = ProfesseurCoordonnees::LireModifiable(Xi(), ANumeroProfesseur);
  DansTransaction([&] {
    // The contact service refuses a row another person uses, and deletes
    // the old one when asked.
    Service<IServiceCoordonnees>()->FaireSurChangement(professeur.NumeroCoordonnees, ANumeroCoordonnees,
                                                       AAvecSuppression);
    professeur.NumeroCoordonnees = ANumeroCoordonnees;
    Ecriture(Xi(), ANumeroProfesseur, professeur);
  });
}

void TServiceProfesseur::ModifierCoordonnees(uint32_t ANumeroProfesseur, TypeCoordonnees& ACoordonnees) {
  TypeProfesseur professeur = ProfesseurCoordonnees::LireModifiable(Xi(), ANumeroProfesseur);
  DansTransaction([&] {
    const IPtr<IServiceCoordonnees> coordonnees = Service<IServiceCoordonnees>();
    if (BaseTrv().XiCoordonnees()->ArticleExiste(professeur.NumeroCoordonnees)) {
      coordonnees->ModifierSurModele(professeur.NumeroCoordonnees, ACoordonnees);
      return;
    }
    coordonnees->CreerSurModele(ACoordonnees, professeur.NumeroCoordonnees);
    Ecriture(Xi(), ANumeroProfesseur, professeur);
  });
}

// ---- Contact fields

void TServiceProfesseur::ModifierAdresse1(uint32_t ANumeroProfesseur, const Chaine& AAdresse) {
  using namespace ProfesseurCoordonnees;
  ModifierChamp(*this, ANumeroProfesseur, Champ::Adresse1, AAdresse);
}

void TServiceProfesseur::ModifierAdresse2(uint32_t ANumeroProfesseur, const Chaine& AAdresse) {
  using namespace ProfesseurCoordonnees;
  ModifierChamp(*this, ANumeroProfesseur, Champ::Adresse2, AAdresse);
}

void TServiceProfesseur::ModifierAdresse3(uint32_t ANumeroProfesseur, const Chaine& AAdresse) {
  using namespace ProfesseurCoordonnees;
  ModifierChamp(*this, ANumeroProfesseur, Champ::Adresse3, AAdresse);
}

void TServiceProfesseur::ModifierAdresse4(uint32_t ANumeroProfesseur, const Chaine& AAdresse) {
  using namespace ProfesseurCoordonnees;
  ModifierChamp(*this, ANumeroProfesseur, Champ::Adresse4, AAdresse);
}

void TServiceProfesseur::ModifierCodePostal(uint32_t ANumeroProfesseur, const Chaine& ACodePostal) {
  using namespace ProfesseurCoordonnees;
  ModifierChamp(*this, ANumeroProfesseur, Champ::CodePostal, ACodePostal);
}

void TServiceProfesseur::ModifierVille(uint32_t ANumeroProfesseur, uint32_t ANumeroVille) {
  using namespace ProfesseurCoordonnees;
  ModifierChamp(*this, ANumeroProfesseur, Champ::Ville, ANumeroVille);
}

void TServiceProfesseur::ModifierPays(uint32_t ANumeroProfesseur, uint32_t ANumeroPays) {
  using namespace ProfesseurCoordonnees;
  ModifierChamp(*this, ANumeroProfesseur, Champ::Pays, ANumeroPays);
}

void TServiceProfesseur::ModifierTelephoneFixe(uint32_t ANumeroProfesseur, const Chaine& ATelephoneFixe) {
  using namespace ProfesseurCoordonnees;
  ModifierChamp(*this, ANumeroProfesseur, Champ::TelephoneFixe, ATelephoneFixe);
}

void TServiceProfesseur::ModifierTelephonePortable(uint32_t ANumeroProfesseur, const Chaine& ATelephonePortable) {
  using namespace ProfesseurCoordonnees;
  ModifierChamp(*this, ANumeroProfesseur, Champ::TelephonePortable, ATelephonePortable);
}

void TServiceProfesseur::ModifierIndicatif(uint32_t ANumeroProfesseur, const Chaine& AAIndicatif) {
  using namespace ProfesseurCoordonnees;
  ModifierChamp(*this, ANumeroProfesseur, Champ::Indicatif, AAIndicatif);
}

void TServiceProfesseur::ModifierEmail(uint32_t ANumeroProfesseur, const Chaine& AEmail,
                                       bool ACorrDefautEmailAutorise) {
  TypeProfesseur professeur = ProfesseurCoordonnees::LireModifiable(Xi(), ANumeroProfesseur);
  DansTransaction([&] {
    ModifierEmailDetenu(*BaseTrv().XiCoordonnees(), *Service<IServiceCoordonnees>(), professeur.NumeroCoordonnees,
                        AEmail, ACorrDefautEmailAutorise, [&] { Ecriture(Xi(), ANumeroProfesseur, professeur); });
  });
}

// ---- Consents to be contacted

void TServiceProfesseur::ModifierAccepteSMS(uint32_t ANumeroProfesseur, bool AAccepteSMS) {
  using namespace ProfesseurCoordonnees;
  ModifierChamp(*this, ANumeroProfesseur, Champ::AccepteSMS, AAccepteSMS);
}

void TServiceProfesseur::ModifierAccepteEmail(uint32_t ANumeroProfesseur, bool AAccepteEmail) {
  using namespace ProfesseurCoordonnees;
  ModifierChamp(*this, ANumeroProfesseur, Champ::AccepteEmail, AAccepteEmail);
}

void TServiceProfesseur::ModifierAccepteCourrier(uint32_t ANumeroProfesseur, bool AAccepteCourrier) {
  using namespace ProfesseurCoordonnees;
  ModifierChamp(*this, ANumeroProfesseur, Champ::AccepteCourrier, AAccepteCourrier);
}

// ---- Rights and recipients

void TServiceProfesseur::ModifierAutorisation(uint32_t ANumeroProfesseur, uint32_t ANumeroAutorisation) {
  BaseTrv().XiAutorisationProfesseur()->VerifierArticleExiste(ANumeroAutorisation, true);
  ModificationChampSansControle(Xi(), ANumeroProfesseur, &TypeProfesseur::NumeroAutorisation, ANumeroAutorisation);
}

IPtr<IResultat> TServiceProfesseur::ModifierDestinataireInfosGeneralesTableau(TOpenArray<uint32_t> ATableauProfesseurs,
                                                                              bool ADestinataireInfosGenerales,
                                                                              TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::Succes, Xi(), ATableauProfesseurs, AOption,
      [&](uint32_t ANumero) { ModifierDestinataireInfosGenerales(ANumero, ADestinataireInfosGenerales); });
}

IPtr<IResultat> TServiceProfesseur::ModifierDestinataireInfosParentTableau(TOpenArray<uint32_t> ATableauProfesseurs,
                                                                           bool ADestinataireInfosParent,
                                                                           TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::Succes, Xi(), ATableauProfesseurs, AOption,
      [&](uint32_t ANumero) { ModifierDestinataireInfosParent(ANumero, ADestinataireInfosParent); });
}

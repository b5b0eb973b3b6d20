#include "services/people/ImplServiceTrv_Authentifiant.h"

#include "base/BaseXiTrv.h"
#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "services/interfaces/ServiceTrv_MaitreDeStage.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"

MK_DEFINIR_CLASSE(TServiceAuthentifiant, TServiceLocal, nullptr)

namespace {

// One credential field of a holder table: the first row whose field holds
// the credential (0 when none), and the re-equipment of a row by that
// table's service with a new initial credential of the field's kind.
struct TChampDetenteur {
  TypeGenreAuthentifiant Genre;
  uint32_t (*PremierDetenteur)(TBaseXiTrv& ABase, uint32_t ANumeroAuthentifiant);
  void (*Reequiper)(const TServiceLocal& AService, uint32_t ANumeroDetenteur, TypeGenreAuthentifiant AGenre);
};

// The finders answer either form of a list of numbers.
uint32_t Premier(const TypeListeCardinal& ANumeros) { return ANumeros.Count() > 0 ? ANumeros.Element(0) : 0; }
uint32_t Premier(const TCardinalDynArray& ANumeros) { return ANumeros.Length() > 0 ? ANumeros[0] : 0; }

template <class I>
void ReequiperPar(const TServiceLocal& AService, uint32_t ANumeroDetenteur, TypeGenreAuthentifiant AGenre) {
  AService.ServiceListeBase<I>()->AffecterAuthentifiantInitialDeGenre(ANumeroDetenteur, AGenre);
}

#define MK_CHAMP_DETENTEUR(Genre, Table, Recherche, Service)                                                    \
  TChampDetenteur {                                                                                            \
    Genre, [](TBaseXiTrv& ABase, uint32_t ANumero) { return Premier(ABase.Xi##Table()->Recherche(ANumero)); }, \
        &ReequiperPar<Service>                                                                                 \
  }

// The holders in the order of their visit.
const TChampDetenteur cChampsDetenteurs[] = {
    MK_CHAMP_DETENTEUR(GAut_Tarvik, Responsable, GetResponsablesDAuthentifiant, IServiceResponsable),
    MK_CHAMP_DETENTEUR(GAut_ENT, Responsable, GetResponsablesDAuthentifiantENT, IServiceResponsable),
    MK_CHAMP_DETENTEUR(GAut_CAS, Responsable, GetResponsablesDAuthentifiantCAS, IServiceResponsable),
    MK_CHAMP_DETENTEUR(GAut_Tarvik, Professeur, GetProfesseursDAuthentifiant, IServiceProfesseur),
    MK_CHAMP_DETENTEUR(GAut_ENT, Professeur, GetProfesseursDAuthentifiantENT, IServiceProfesseur),
    MK_CHAMP_DETENTEUR(GAut_CAS, Professeur, GetProfesseursDAuthentifiantCAS, IServiceProfesseur),
    MK_CHAMP_DETENTEUR(GAut_Tessarin, Professeur, GetProfesseursDAuthentifiantTessarin, IServiceProfesseur),
    MK_CHAMP_DETENTEUR(GAut_Tarvik, Personnel, GetPersonnelsDAuthentifiant, IServicePersonnel),
    MK_CHAMP_DETENTEUR(GAut_ENT, Personnel, GetPersonnelsDAuthentifiantENT, IServicePersonnel),
    MK_CHAMP_DETENTEUR(GAut_CAS, Personnel, GetPersonnelsDAuthentifiantCAS, IServicePersonnel),
    MK_CHAMP_DETENTEUR(GAut_Tarvik, Eleve, GetElevesDAuthentifiant, IServiceEleve),
    MK_CHAMP_DETENTEUR(GAut_ENT, Eleve, GetElevesDAuthentifiantENT, IServiceEleve),
    MK_CHAMP_DETENTEUR(GAut_CAS, Eleve, GetElevesDAuthentifiantCAS, IServiceEleve),
    MK_CHAMP_DETENTEUR(GAut_Tarvik, InspecteurPedagogique, GetInspecteursDAuthentifiant, IServiceInspecteurPedagogique),
    MK_CHAMP_DETENTEUR(GAut_ENT, InspecteurPedagogique, GetInspecteursDAuthentifiantENT,
                       IServiceInspecteurPedagogique),
    MK_CHAMP_DETENTEUR(GAut_CAS, InspecteurPedagogique, GetInspecteursDAuthentifiantCAS,
                       IServiceInspecteurPedagogique),
    MK_CHAMP_DETENTEUR(GAut_Tarvik, MaitreDeStage, NumerosMaitresDeStageDAuthentifiant, IServiceMaitreDeStage),
    MK_CHAMP_DETENTEUR(GAut_ENT, MaitreDeStage, NumerosMaitresDeStageDAuthentifiantENT, IServiceMaitreDeStage),
    MK_CHAMP_DETENTEUR(GAut_CAS, MaitreDeStage, NumerosMaitresDeStageDAuthentifiantCAS, IServiceMaitreDeStage),
};
#undef MK_CHAMP_DETENTEUR

}  // namespace

TServiceAuthentifiant::TServiceAuthentifiant(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                             TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceAuthentifiant::EnregistrerProxies() {
  EnregistrerAuto(DescriptionServiceAuthentifiant, cMasqueClientsTrvEtVlm);
}

TXiAuthentifiant& TServiceAuthentifiant::Xi() const { return *BaseTrv().XiAuthentifiant(); }

void TServiceAuthentifiant::Creer(TypeAuthentifiant& AAuthentifiant, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeAuthentifiant>(Xi(), AAuthentifiant);
}

void TServiceAuthentifiant::Modifier(uint32_t ANumeroAuthentifiant, const TypeAuthentifiant& AAuthentifiant,
                                     bool AActualiserDate) {
  // The stored Ident is read from a live row only: a dead number is refused
  // before anything is written.
  Verifier(&Xi(), ANumeroAuthentifiant, Controle::Existence);
  TypeAuthentifiant authentifiant = AAuthentifiant;
  if (AActualiserDate) authentifiant.DateModifMDP = Now();
  RemplacementSurModele<TypeAuthentifiant>(Xi(), ANumeroAuthentifiant, authentifiant);
}

void TServiceAuthentifiant::ModifierLoginEnHexa(uint32_t ANumeroAuthentifiant, const Chaine& ALogin) {
  Modification<TypeAuthentifiant>(Xi(), ANumeroAuthentifiant,
                                  [&](TypeAuthentifiant& AAuthentifiant) { AAuthentifiant.Login.DepuisHexa(ALogin); });
}

void TServiceAuthentifiant::ModifierMotDePasseEnHexa(uint32_t ANumeroAuthentifiant, const Chaine& AMotDePasse) {
  Modification<TypeAuthentifiant>(Xi(), ANumeroAuthentifiant, [&](TypeAuthentifiant& AAuthentifiant) {
    AAuthentifiant.MotDePasse.DepuisHexa(AMotDePasse);
    AAuthentifiant.DateModifMDP = Now();
  });
}

void TServiceAuthentifiant::ModifierMasquerMotDePasse(uint32_t ANumeroAuthentifiant, bool AMasquerMotDePasse) {
  ModificationChamp<TypeAuthentifiant>(Xi(), ANumeroAuthentifiant, &TypeAuthentifiant::MasquerMDP,
                                       Boolean(AMasquerMotDePasse));
}

void TServiceAuthentifiant::ModifierDateModifMDP(uint32_t ANumeroAuthentifiant, TDateTime ADate) {
  ModificationChamp<TypeAuthentifiant>(Xi(), ANumeroAuthentifiant, &TypeAuthentifiant::DateModifMDP, ADate);
}

void TServiceAuthentifiant::FaireSurChangement(uint32_t AOldNumeroAuthentifiant, uint32_t ANewNumeroAuthentifiant) {
  if (AOldNumeroAuthentifiant == ANewNumeroAuthentifiant) return;
  if (Xi().ArticleExiste(ANewNumeroAuthentifiant) && Xi().NbReferencements(ANewNumeroAuthentifiant) > 0)
    LeverResultatModificationImpossible(&Xi());
  if (Xi().ArticleExiste(AOldNumeroAuthentifiant))
    ServiceListeBase<IServiceAuthentifiant>()->Supprimer(AOldNumeroAuthentifiant);
}

void TServiceAuthentifiant::Supprimer(uint32_t ANumeroAuthentifiant) {
  SuppressionEnCascade(Xi(), ANumeroAuthentifiant, Controle::Supprimable, [&] {
    for (const TChampDetenteur& champ : cChampsDetenteurs) {
      const uint32_t detenteur = champ.PremierDetenteur(BaseTrv(), ANumeroAuthentifiant);
      if (detenteur != 0) champ.Reequiper(*this, detenteur, champ.Genre);
    }
  });
}

bool TServiceAuthentifiant::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceAuthentifiant, IServiceAuthentifiant>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Authentifiant_Operations.inc"

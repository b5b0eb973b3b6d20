#include "services/people/ImplServiceTrv_Coordonnees.h"

#include "base/BaseXiTrv.h"
#include "platform/Chaines.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"

MK_DEFINIR_CLASSE(TServiceCoordonnees, TServiceLocal, nullptr)

TServiceCoordonnees::TServiceCoordonnees(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceCoordonnees::EnregistrerProxies() {
  EnregistrerAuto(DescriptionServiceCoordonnees, cMasqueClientsTrvEtVlm);
}

TXiCoordonnees& TServiceCoordonnees::Xi() const { return *BaseTrv().XiCoordonnees(); }

void TServiceCoordonnees::CreerSurModele(TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeCoordonnees>(Xi(), ACoordonnees);
}

void TServiceCoordonnees::ModifierSurModele(uint32_t ANumeroCoordonnees, const TypeCoordonnees& ACoordonnees) {
  TypeCoordonnees record = ACoordonnees;
  RemplacementSurModele<TypeCoordonnees>(Xi(), ANumeroCoordonnees, record);
}

void TServiceCoordonnees::CorrigerEmailAutoriseParDefaut(const Chaine& AAncien, const Chaine& ANouveau,
                                                         Boolean& AEmailAutorise) {
  if (AAncien.empty())
    AEmailAutorise = !ANouveau.empty();
  else if (ANouveau.empty())
    AEmailAutorise = false;
}

void TServiceCoordonnees::ModifierEmail(uint32_t ANumeroCoordonnees, const Chaine& AEmail,
                                        bool ACorrDefautEmailAutorise) {
  Modification(Xi(), ANumeroCoordonnees, [&](TypeCoordonnees& ACoordonnees) {
    if (ACorrDefautEmailAutorise)
      CorrigerEmailAutoriseParDefaut(ACoordonnees.Email, AEmail, ACoordonnees.EmailAutorise);
    ACoordonnees.Email = AEmail;
  });
}

void TServiceCoordonnees::RemplacerIndicatif(uint32_t ANumeroCoordonnees, const Chaine& AAncienIndicatif,
                                             const Chaine& ANouvelIndicatif) {
  Verifier(&Xi(), ANumeroCoordonnees, Controle::Modifiable);
  TypeCoordonnees coordonnees;
  Xi().LireArticle(ANumeroCoordonnees, coordonnees);
  if (!AnsiSameText(coordonnees.TelephonePortable.Indicatif, AAncienIndicatif)) return;
  coordonnees.TelephonePortable.Indicatif = ANouvelIndicatif;
  Ecriture(Xi(), ANumeroCoordonnees, coordonnees);
}

IPtr<IResultat> TServiceCoordonnees::MettreAJourIndicatifsTelephonique(const Chaine& AAncienIndicatif,
                                                                       const Chaine& ANouvelIndicatif,
                                                                       TypeOptionOperationTableau AOption) {
  // The table gives its numbers in ascending order.
  TDynArray<uint32_t> numeros;
  Xi().GetNumerosArticles(numeros);
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), numeros, AOption,
                          [&](uint32_t ANumero) { RemplacerIndicatif(ANumero, AAncienIndicatif, ANouvelIndicatif); });
}

void TServiceCoordonnees::FaireSurChangement(uint32_t AOldNumeroCoordonnees, uint32_t ANewNumeroCoordonnees,
                                             bool AAvecSuppression) {
  if (ANewNumeroCoordonnees == AOldNumeroCoordonnees) return;
  if (Xi().ArticleExiste(ANewNumeroCoordonnees) && Xi().NbReferencements(ANewNumeroCoordonnees) > 0)
    LeverResultatModificationImpossible(&Xi());
  if (AAvecSuppression && Xi().ArticleExiste(AOldNumeroCoordonnees)) Supprimer(AOldNumeroCoordonnees);
}

void TServiceCoordonnees::DetacherProprietaires(uint32_t ANumeroCoordonnees) {
  TBaseXiTrv& base = BaseTrv();
  TXiEtablissement& etablissements = *base.XiEtablissement();
  if (const uint32_t etablissement = NumeroDeCle(etablissements.FIndexNumeroCoordonnees, {ANumeroCoordonnees})) {
    TypeEtablissement record;
    etablissements.LireArticle(etablissement, record);
    record.NumeroCoordonnees = 0;
    Ecriture<TypeEtablissement>(etablissements, etablissement, record);
  }
  if (const uint32_t personnel = NumeroDeCle(base.XiPersonnel()->FIndexCoordonnees, {ANumeroCoordonnees}))
    Service<IServicePersonnel>()->ModifierReferenceCoordonnees(personnel, 0, false);
  if (const uint32_t eleve = NumeroDeCle(base.XiEleve()->FIndexCoordonnees, {ANumeroCoordonnees}))
    Service<IServiceEleve>()->ModifierCoordonnees(eleve, 0, false);
  if (const uint32_t responsable = NumeroDeCle(base.XiResponsable()->FIndexCoordonnees, {ANumeroCoordonnees}))
    Service<IServiceResponsable>()->ModifierCoordonnees(responsable, 0, false);
  if (const uint32_t professeur = NumeroDeCle(base.XiProfesseur()->FIndexCoordonnees, {ANumeroCoordonnees}))
    Service<IServiceProfesseur>()->ModifierNumeroCoordonnees(professeur, 0, false);
}

void TServiceCoordonnees::Supprimer(uint32_t ANumeroCoordonnees) {
  SuppressionEnCascade(Xi(), ANumeroCoordonnees, Controle::Supprimable,
                       [&] { DetacherProprietaires(ANumeroCoordonnees); });
}

bool TServiceCoordonnees::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceCoordonnees, IServiceCoordonnees>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Coordonnees_Operations.inc"

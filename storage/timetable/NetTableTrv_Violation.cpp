#include "storage/timetable/NetTableTrv_Violation.h"

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "platform/Ressources.h"
#include "services/interfaces/ServiceTrv_ParametresCalculateur.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/timetable/TableTrv_ContrainteMatiereClasse.h"

MK_COPIES_STOCKEES(TypeNetViolation, TypeViolation);

namespace {

constexpr uint8_t cNetTableTrvViolationNbDiagnostics = 66;
constexpr uint8_t cNetTableTrvViolationNbPlages = 7;

// The subject constraint is named only by a subject diagnostic of a class
// or a class part.
bool NetTableTrvViolationAvecContrainte(const TypeIdentiteViolation& AIdentite) {
  return EstDiagnosticContrainteMatiere(AIdentite.FDiagnostic) &&
         (AIdentite.FGenreRessource == TypeGenreRessource::Classe ||
          AIdentite.FGenreRessource == TypeGenreRessource::PartieDivision);
}

}  // namespace

MK_DEFINIR_CLASSE(TNetViolation1600, TNetXiTrv, nullptr)

void TNetViolation1600::ConvertirDepuisNet(const TypeNetViolation& ANet, TypeViolation& AArticle,
                                           IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.FDomaineViole = TypeDomaine(ANet.FDomaineViole);
  for (int32_t i = 0; i < cNbSemainesViolation; ++i) {
    AArticle.FQuantiteHebdo[i] = TypeQuantiteViolation(ANet.FQuantiteHebdo[i]);
    AArticle.FNbComplicesHebdo[i] = ANet.FNbComplicesHebdo[i];
  }
  const TypeNetIdentiteViolation net = ANet.FNetIdentite;
  TypeIdentiteViolation& identite = AArticle.FIdentite;
  identite.FPremierJour = net.FPremierJour;
  identite.FDernierJour = net.FDernierJour;
  identite.FPlage = static_cast<TypePlageViolation>(
      ValeurEnumerationStockee(this, AErreur, net.FPlage, cNetTableTrvViolationNbPlages, u"FPlage"));
  identite.FDiagnostic = static_cast<TypeDiagnostic>(
      ValeurEnumerationStockee(this, AErreur, net.FDiagnostic, cNetTableTrvViolationNbDiagnostics, u"FDiagnostic"));
  identite.FGenreRessource = static_cast<TypeGenreRessource>(
      ValeurEnumerationStockee(this, AErreur, net.FGenreRessource, 5, u"FGenreRessource"));
  if (identite.FGenreRessource == TypeGenreRessource::Groupe) {
    identite.FNumeroRessource = net.FIdentRessource;
    if (net.FIdentRessource != 0)
      AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageRessourceInvalideIdentiteViolation));
  } else {
    identite.FNumeroRessource = IdentVersNumero(base->GetTableDeGenreRessource(identite.FGenreRessource),
                                                net.FIdentRessource, true, 0, false, AErreur, GetXi());
  }
  identite.FNumeroContrainteMatiere =
      NetTableTrvViolationAvecContrainte(identite)
          ? IdentVersNumero(base->XiContrainteMatiereClasse(), net.FIdentContrainteMatiere, true, 0, false,
                            AErreur, GetXi())
          : 0;
}

void TNetViolation1600::ConvertirVersNet(const TypeViolation& AArticle, TypeNetViolation& ANet,
                                         IPtr<IResultat>& AErreur, uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  for (int32_t i = 0; i < cNbSemainesViolation; ++i) {
    ANet.FQuantiteHebdo[i] = AArticle.FQuantiteHebdo[i];
    ANet.FNbComplicesHebdo[i] = AArticle.FNbComplicesHebdo[i];
  }
  const TypeIdentiteViolation& identite = AArticle.FIdentite;
  TypeNetIdentiteViolation net{};
  net.FGenreRessource = static_cast<uint8_t>(identite.FGenreRessource);
  net.FPremierJour = identite.FPremierJour;
  net.FDernierJour = identite.FDernierJour;
  net.FPlage = static_cast<uint8_t>(identite.FPlage);
  net.FDiagnostic = static_cast<uint8_t>(identite.FDiagnostic);
  if (identite.FGenreRessource == TypeGenreRessource::Groupe) {
    net.FIdentRessource = identite.FNumeroRessource;
    if (identite.FNumeroRessource != 0)
      AjouterErreurConversionEcriture(AErreur, LoadResString(rsStockageRessourceInvalideIdentiteViolation));
  } else {
    net.FIdentRessource = NumeroVersIdent(base->GetTableDeGenreRessource(identite.FGenreRessource),
                                          identite.FNumeroRessource, true, 0, false, AErreur, GetXi());
  }
  net.FIdentContrainteMatiere =
      NetTableTrvViolationAvecContrainte(identite)
          ? NumeroVersIdent(base->XiContrainteMatiereClasse(), identite.FNumeroContrainteMatiere, true, 0, false,
                            AErreur, GetXi())
          : 0;
  ANet.FNetIdentite = net;
}

MK_DEFINIR_CLASSE(TNetViolationAvant1600, TNetViolation1600, nullptr)

void TNetViolationAvant1600::ApresLecture(IPtr<IResultat>& AErreur) {
  TNetViolation1600::ApresLecture(AErreur);
  if (AErreur) return;
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  TXiViolation* violations = base->XiViolation();
  if (violations == nullptr) return;
  TListeProxiesServicesInvocables* services = base->Services();
  if (services != nullptr) {
    IPtr<IServiceParametresCalculateur> service;
    ServiceTrv_ParametresCalculateur::ServiceParametresCalculateur(services, service);
    service->ModifierViolationsActives(violations->NbArticles() > 0);
  }
  // The older program kept an empty group violation that the current one
  // does not know.
  TypeViolation cle{};
  cle.FIdentite.FGenreRessource = TypeGenreRessource::Groupe;
  cle.FIdentite.FNumeroRessource = 0;
  cle.FIdentite.FPremierJour = 0;
  cle.FIdentite.FDernierJour = 6;
  cle.FIdentite.FPlage = pvInvalide;
  cle.FIdentite.FDiagnostic = DiagAucun;
  cle.FIdentite.FNumeroContrainteMatiere = 0;
  const uint32_t numero = violations->FIndexIdentite->NumeroPremierEgal(cle, 1);
  if (numero != 0) violations->Supprimer(numero);
}

TNetXi* TInstanciateurViolation::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = Produit(ANetBase) == PMK_QEL && VersionInferieure(ANetBase, {16})
                                 ? ClasseNetXi<TNetViolationAvant1600>()
                                 : ClasseNetXi<TNetViolation1600>();
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe,
                                     TXiViolation::StaticClass(), u"VIOLATION",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

#include "tools/ServeurPrincipalSimule/ProgrammesSimules.h"

#include <utility>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ProgrammesOfficiels.h"
#include "services/interfaces/ServiceTrv_DossierProgression.h"
#include "tables/structure/TableTrv_Niveau.h"

namespace ProgrammesSimules {

std::string FichierParDefaut() { return VersUtf8(ProgrammesOfficiels::FichierDuProgramme()); }

TStringMatiereProgrammeDynArray MatieresDuNiveau(const std::string& AFichier, const Chaine& ANiveau) {
  // The program's own reading of the file: the level's label compared, never
  // written into a path.
  return ProgrammesOfficiels::ListeMatieres(ProgrammesOfficiels::Charger(DepuisUtf8(AFichier)), ANiveau);
}

}  // namespace ProgrammesSimules

class TServiceDossierProgressionSimule final : public TObjetInterfacable, public IServiceDossierProgression {
 public:
  TServiceDossierProgressionSimule(TBaseXiVlm* ABase, std::string AFichier,
                                   std::function<void(const std::string&)> ASortie)
      : TObjetInterfacable(true), Base(ABase), FFichier(std::move(AFichier)), FSortie(std::move(ASortie)) {}

  TStringMatiereProgrammeDynArray ListeMatieres(uint32_t ANumeroNiveau) override {
    TXiNiveau& niveaux = *Base->XiNiveau();
    Chaine libelle;
    niveaux.GetLibelleNiveau(ANumeroNiveau, false, libelle);
    TStringMatiereProgrammeDynArray matieres = ProgrammesSimules::MatieresDuNiveau(FFichier, libelle);
    if (FSortie)
      FSortie("SERVICE IServiceDossierProgression.ListeMatieres " +
              std::to_string(niveaux.GetIdentDeNumero(ANumeroNiveau)) + " matieres=" + std::to_string(matieres.size()));
    return matieres;
  }

  TBaseXiVlm* Base;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceDossierProgressionSimule, IServiceDossierProgression>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  std::string FFichier;
  std::function<void(const std::string&)> FSortie;
};

TProgrammesSimules::TProgrammesSimules(TListeProxiesServicesInvocables* AListe, TBaseXiVlm* ABase, std::string AFichier,
                                       std::function<void(const std::string&)> ASortie)
    : FListe(AListe), FService(new TServiceDossierProgressionSimule(ABase, std::move(AFichier), std::move(ASortie))) {
  Enregistrer(ABase);
}

TProgrammesSimules::~TProgrammesSimules() = default;

void TProgrammesSimules::ServirBase(TBaseXiVlm* ABase) {
  if (ABase == nullptr || ABase == FService->Base) return;
  FService->Base = ABase;
  Enregistrer(ABase);
}

void TProgrammesSimules::Enregistrer(TBaseXiVlm* ABase) {
  // The level travels by its ident: the proxy translates it with the
  // tables of the base the levels are read in.
  IPtr<TProxyAutoServiceInvocable> proxy(new TProxyAutoServiceInvocable(DescriptionServiceDossierProgression, ABase));
  proxy->SetImplementation(FService->CommeInterface());
  FListe->SetProxy(IServiceDossierProgression::IID, static_cast<IProxyServiceInvocable*>(proxy.get()));
}

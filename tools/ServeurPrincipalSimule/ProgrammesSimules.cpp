#include "tools/ServeurPrincipalSimule/ProgrammesSimules.h"

#include <filesystem>
#include <utility>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/DocumentXml.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_DossierProgression.h"
#include "tables/reference/TableTrv_Niveau.h"

namespace ProgrammesSimules {

std::string FichierParDefaut() {
  std::error_code erreur;
  const std::filesystem::path programme = std::filesystem::read_symlink("/proc/self/exe", erreur);
  return (erreur ? std::filesystem::path() : programme.parent_path() / "Programmes.xml").string();
}

TStringMatiereProgrammeDynArray MatieresDuNiveau(const std::string& AFichier, const Chaine& ANiveau) {
  TStringMatiereProgrammeDynArray matieres;
  TDocumentXml document = TDocumentXml::Creer();
  try {
    document.ChargerFichier(DepuisUtf8(AFichier));
  } catch (const std::exception&) {
    // Missing, unreadable or malformed: no programme.
    return matieres;
  }
  // The level's label is compared here rather than written into the path:
  // a label holding a quote must neither break the selection nor change it.
  for (const TNoeudXml& niveau : document.Noeud().SelectionnerNoeuds(u"//PROGRAMMES/NIVEAU")) {
    Chaine libelle;
    if (!niveau.LireAttribut(u"Libelle", libelle) || libelle != ANiveau) continue;
    for (const TNoeudXml& matiere : niveau.SelectionnerNoeuds(u"MATIERE")) {
      TStringMatiereProgramme programme;
      matiere.LireAttribut(u"Libelle", programme.Libelle);
      matiere.LireAttribut(u"TitreProgramme", programme.TitreProgramme);
      matieres.push_back(std::move(programme));
    }
  }
  return matieres;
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

TProgrammesSimules::TProgrammesSimules(TListeProxiesServicesInvocables* AListe, TBaseXiVlm* ABase,
                                       std::string AFichier, std::function<void(const std::string&)> ASortie)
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

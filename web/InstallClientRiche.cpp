#include "web/InstallClientRiche.h"

#include <memory>

#include "base/BaseXiVlm.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/FluxTexte.h"
#include "foundation/InformationApplication.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "http/ReponseHttp.h"
#include "http/TypesMIME.h"
#include "platform/Chaines.h"
#include "platform/Flux.h"
#include "platform/FluxRessource.h"
#include "platform/Format.h"
#include "platform/RessourcesProgrammePE.h"
#include "shell/CustomJournal.h"
#include "shell/ModulesProgramme.h"
#include "shell/ParametresServeurHttp.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "web/RessourcesWeb.h"

MK_DEFINIR_CLASSE(TFiltreRequeteInstallClientRiche, TFiltreTraitementRequeteHttp, nullptr)
MK_DEFINIR_CLASSE(TTraitementRequeteInstallClientRiche, TTraitementRequeteHttp, nullptr)

namespace {

TypeVersion VersionQuatreNombres() { return Type_ProduitMorvaneKelsa::TronquerVersion(VersionProgramme(), 4); }

// One line of the configuration: the element and its text, escaped.
Chaine ElementConfiguration(ChaineVue ANom, const Chaine& ATexte) {
  const Chaine nom(ANom);
  if (ATexte.empty()) return u"  <" + nom + u"/>\r\n";
  return u"  <" + nom + u">" + FluxTexte::EchapperHtml(ATexte, false) + u"</" + nom + u">\r\n";
}

}  // namespace

Chaine NomFichierInstallClientRiche() {
  const TypeVersion version = VersionQuatreNombres();
  return u"InstViramelClient" +
         Format(u"%0:d%1:d%2:.2d%3:.2d", {int32_t(version.Numeros[0]), int32_t(version.Numeros[1]),
                                          int32_t(version.Numeros[2]), int32_t(version.Numeros[3])}) +
         u".exe";
}

Chaine ParametreServeurInstallClientRiche() {
  Chaine nom, adresse, port;
  if (const IPtr<IParametresConnexionClientRiche> parametres = GetExtensionTypee<IParametresConnexionClientRiche>()) {
    nom = parametres->GetDesignation();
    adresse = parametres->GetAdresseExterne();
    port = parametres->GetPortExterne();
  }
  if (adresse.empty() || port.empty()) {
    if (TBaseXiTrv* base = BaseXiVlm::BaseXiTrvPubliee()) {
      if (TXiPublicationSurInternet* publication = base->XiPublicationSurInternet()) {
        nom = LoadResString(rsWebInstallNomServeur);
        adresse = publication->GetAdresseServeur();
        port = publication->GetPortTCP();
      }
    }
  }
  if (adresse.empty() || port.empty()) return Chaine();
  return u"Serveur=" + nom + u":" + adresse + u":" + port;
}

Chaine UrlTelechargementClientRiche() {
  const TypeVersion version = VersionQuatreNombres();
  return Format(LoadResString(rsWebInstallUrlTelechargement),
                {int32_t(version.Numeros[0]), int32_t(version.Numeros[1]), int32_t(version.Numeros[2]),
                 int32_t(version.Numeros[3])});
}

TInstallParametree::TInstallParametree(const Chaine& ADossierRessources) {
  const Chaine dossier = ADossierRessources.empty() ? ModulesProgramme::DossierDuModule(ModulesProgramme::HInstance())
                                                    : ADossierRessources;
  TResourceStream flux(dossier, u"PgmInstParametree", u"RCDATA");
  FProgrammeAPatcher.assign(flux.Memory(), flux.Memory() + flux.GetSize());
}

std::string TInstallParametree::ComposerConfiguration(const Chaine& ANomProduit, const Chaine& AUrl,
                                                      const Chaine& AParametres) {
  Chaine texte = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Configuration>\r\n";
  texte += ElementConfiguration(u"NomProduit", ANomProduit);
  texte += ElementConfiguration(u"Url", AUrl);
  texte += ElementConfiguration(u"Parametres", AParametres);
  texte += ElementConfiguration(u"Titre", Format(LoadResString(rsWebInstallTitre), {ANomProduit}));
  texte += ElementConfiguration(u"BoutonAnnuler", LoadResString(rsWebInstallBoutonAnnuler));
  texte += ElementConfiguration(u"Telechargement", Format(LoadResString(rsWebInstallTelechargement), {AUrl}));
  texte += ElementConfiguration(u"Installation", LoadResString(rsWebInstallInstallation));
  texte += ElementConfiguration(u"Echec", LoadResString(rsWebInstallEchec));
  texte += ElementConfiguration(u"MessageErreur", Format(LoadResString(rsWebInstallMessageErreur), {ANomProduit}));
  texte += u"</Configuration>\r\n";
  return "\xEF\xBB\xBF" + VersUtf8(texte);
}

std::vector<uint8_t> TInstallParametree::ConstruitProgramme(const Chaine& ANomProduit, const Chaine& AUrl,
                                                            const Chaine& AParametres) {
  const std::string configuration = ComposerConfiguration(ANomProduit, AUrl, AParametres);
  try {
    return RemplacerRessourceRCDataPE(FProgrammeAPatcher, u"CONFIGURATION",
                                      std::vector<uint8_t>(configuration.begin(), configuration.end()));
  } catch (const EProgrammePEIncorrect& e) {
    TCustomJournal::EcrireDansJournal(u"Exceptions", u"[TInstallParametree] " + e.Message());
    throw Exception(Format(LoadResString(rsWebInstallMessageErreur), {ANomProduit}));
  }
}

bool TFiltreRequeteInstallClientRiche::EstConcernePar(const Chaine& AUrl) {
  ChaineVue chemin(AUrl);
  const size_t requete = chemin.find_first_of(u"?#");
  if (requete != ChaineVue::npos) chemin = chemin.substr(0, requete);
  const Chaine fin = u"/" + NomFichierInstallClientRiche();
  return chemin.size() >= fin.size() && SameText(chemin.substr(chemin.size() - fin.size()), fin);
}

void TTraitementRequeteInstallClientRiche::ComposerReponse(TMkConnexionHttp&, THttpGetFlag&, TReponseHttp& AReponse) {
  TInstallParametree install(FDossierRessources);
  const std::vector<uint8_t> programme = install.ConstruitProgramme(
      LoadResString(rsWebInstallNomProduit), UrlTelechargementClientRiche(), ParametreServeurInstallClientRiche());
  AReponse.TypeMime = TTypesMIME::C_ApplicationOctetStream();
  AReponse.Corps.clear();
  AReponse.SetCorpsStream(std::make_unique<TBytesStream>(programme));
}

void AjouterFiltreInstallClientRiche(TAiguilleurHttp* AAiguilleur) {
  AAiguilleur->AjouterFiltre(new TFiltreRequeteInstallClientRiche, new TTraitementRequeteInstallClientRiche);
}

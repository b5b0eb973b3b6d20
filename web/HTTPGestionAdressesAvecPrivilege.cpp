#include "web/HTTPGestionAdressesAvecPrivilege.h"

#include "foundation/DisqueVolumeInformations.h"
#include "http/BlackListServeurHttp.h"
#include "link/IPAddress.h"
#include "platform/Chaines.h"
#include "foundation/Fichier.h"
#include "platform/ListeChaines.h"
#include "web/SourcesAdressesBlackList.h"

MK_DEFINIR_CLASSE(THTTPGestionAdressesAvecPrivilege, TObject, nullptr)
MK_DEFINIR_CLASSE(THTTPAdressesPrivilegiees, THTTPGestionAdressesAvecPrivilege, nullptr)
MK_DEFINIR_CLASSE(THTTPAdressesProxyCASAutorisees, THTTPGestionAdressesAvecPrivilege, nullptr)
MK_DEFINIR_CLASSE(THTTPAdressesXForwardedFor, THTTPGestionAdressesAvecPrivilege, nullptr)
MK_DEFINIR_CLASSE(THTTPAdressesProxyInterdit, THTTPGestionAdressesAvecPrivilege, nullptr)

THTTPGestionAdressesAvecPrivilege::THTTPGestionAdressesAvecPrivilege(const Chaine& ANomFichier)
    : FNomFichier(ANomFichier) {}

THTTPGestionAdressesAvecPrivilege::~THTTPGestionAdressesAvecPrivilege() { EffacerToutesLesAdressesAvecPrivilege(); }

void THTTPGestionAdressesAvecPrivilege::EcrireAdressesAvecPrivilege() {}

bool THTTPGestionAdressesAvecPrivilege::EstUneAdresseAvecPrivilege(const TypeClientBlackList& AClient) const {
  return Contient(AClient.AdressePair);
}

bool THTTPGestionAdressesAvecPrivilege::Contient(ChaineVue AAdresse) const {
  return FCompte.count(UpperCase(AAdresse)) != 0;
}

void THTTPGestionAdressesAvecPrivilege::AjouterAdressesAvecPrivilege(const Chaine& AAdresse, bool AEcritureFichier) {
  FAdresses.push_back(AAdresse);
  ++FCompte[UpperCase(AAdresse)];
  if (AEcritureFichier) EcrireAdressesAvecPrivilege();
}

void THTTPGestionAdressesAvecPrivilege::EffacerToutesLesAdressesAvecPrivilege() {
  FAdresses.clear();
  FCompte.clear();
}

Chaine THTTPGestionAdressesAvecPrivilege::CheminFichier() const {
  return DisqueVolumeInformations::RepertoireApplication() + FNomFichier;
}

void THTTPGestionAdressesAvecPrivilege::AjouterLignesDuFichier() {
  const Chaine chemin = CheminFichier();
  if (!TFile::Exists(chemin)) return;
  TStringList lignes;
  lignes.LoadFromFile(chemin);
  for (int32_t i = 0; i < lignes.Count(); ++i) AjouterAdressesAvecPrivilege(lignes[i], false);
}

namespace {

void RemplacerParLaSource(THTTPGestionAdressesAvecPrivilege& AListe, const TSourceAdressesAvecPrivilege& ASource) {
  AListe.EffacerToutesLesAdressesAvecPrivilege();
  for (const Chaine& adresse : ASource()) AListe.AjouterAdressesAvecPrivilege(adresse, false);
}

}  // namespace

THTTPAdressesPrivilegiees::THTTPAdressesPrivilegiees(const Chaine& ANomFichier, TSourceAdressesAvecPrivilege ASource)
    : THTTPGestionAdressesAvecPrivilege(ANomFichier),
      FSource(ASource ? std::move(ASource) : TSourceAdressesAvecPrivilege(&AdressesPrivilegieesPublication)) {
  LireAdressesAvecPrivilege();
}

void THTTPAdressesPrivilegiees::LireAdressesAvecPrivilege() { RemplacerParLaSource(*this, FSource); }

THTTPAdressesProxyCASAutorisees::THTTPAdressesProxyCASAutorisees(const Chaine& ANomFichier,
                                                                 TSourceAdressesAvecPrivilege ASource)
    : THTTPGestionAdressesAvecPrivilege(ANomFichier),
      FSource(ASource ? std::move(ASource) : TSourceAdressesAvecPrivilege(&AdressesProxyCASAutoriseesENT)) {
  LireAdressesAvecPrivilege();
}

void THTTPAdressesProxyCASAutorisees::LireAdressesAvecPrivilege() { RemplacerParLaSource(*this, FSource); }

THTTPAdressesXForwardedFor::THTTPAdressesXForwardedFor(const Chaine& ANomFichier)
    : THTTPGestionAdressesAvecPrivilege(ANomFichier) {
  LireAdressesAvecPrivilege();
}

void THTTPAdressesXForwardedFor::LireAdressesAvecPrivilege() { AjouterLignesDuFichier(); }

bool THTTPAdressesXForwardedFor::EstUneAdresseXForwardedFor(const TypeClientBlackList& AClient) const {
  return Contient(TBlackListServeurHttp::ExtraireChaineProxy(AClient));
}

Chaine THTTPAdressesXForwardedFor::ProxysDeConfiance() const {
  Chaine texte;
  for (const Chaine& chaine : Adresses()) {
    size_t debut = 0;
    for (;;) {
      const size_t virgule = chaine.find(u',', debut);
      const Chaine piece = Trim(ChaineVue(chaine).substr(debut, virgule == Chaine::npos ? Chaine::npos : virgule - debut));
      if (TIPAddress::Parse(piece)) texte += (texte.empty() ? u"" : u";") + piece;
      if (virgule == Chaine::npos) break;
      debut = virgule + 1;
    }
  }
  return texte;
}

THTTPAdressesProxyInterdit::THTTPAdressesProxyInterdit(const Chaine& ANomFichier)
    : THTTPGestionAdressesAvecPrivilege(ANomFichier) {
  LireAdressesAvecPrivilege();
}

void THTTPAdressesProxyInterdit::LireAdressesAvecPrivilege() { AjouterLignesDuFichier(); }

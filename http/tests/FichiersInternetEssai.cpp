#include "http/tests/FichiersInternetEssai.h"
#include "platform/tests/DossierSourcesEssai.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "http/fichiersinternet/GenerateurRessourcesFichiersInternet.h"

namespace {

std::string DossierDonneesFichiersInternet() {
  return DossierSourcesEssai() + "/http/tests/data";
}

}  // namespace

FichiersInternetEssai::FichiersInternetEssai()
    : FOptions(GOptionsCommunProduitsFichiersInternet), FDebug(GOptionsLibrairies.debug) {
  GOptionsCommunProduitsFichiersInternet = cOptionsCommunProduitsFichiersInternetDefaut;
  GOptionsLibrairies.debug = false;
  std::filesystem::copy(DossierDonneesFichiersInternet() + "/wwwroot", Programme.Chemin("wwwroot"),
                        std::filesystem::copy_options::recursive);
}

FichiersInternetEssai::~FichiersInternetEssai() {
  GOptionsCommunProduitsFichiersInternet = FOptions;
  GOptionsLibrairies.debug = FDebug;
}

void FichiersInternetEssai::GenererRessources() const {
  GenerateurRessourcesFichiersInternet::Generer(Programme.CheminU(""), u"Espace\\Declaration\\main.xml",
                                                u"ServeurHttp", Programme.CheminU("ressources/RCDATA"));
}

std::string FichiersInternetEssai::Source(const std::string& ARelatif) {
  std::ifstream f(DossierDonneesFichiersInternet() + "/" + ARelatif, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

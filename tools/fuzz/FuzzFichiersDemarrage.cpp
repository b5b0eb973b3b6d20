// The files the server reads at its start, from where it reads them: the
// proxy of outgoing requests ("configuration-http/proxy.txt",
// http/confighttp/format-proxy.md), the certificate bindings
// ("configuration-http/liaisons-certificats.txt",
// http/format-liaisons-certificats.md), the client's connection settings
// ("Client.cfg" in the program's folder, link/format-client-cfg.md) and the
// client screen's byte of the workstation's own copy of it.
//
// The first input byte chooses the file (modulo 4), the rest is its
// content. A file not in its form is refused by its documented error
// (EExceptionConfigurationHttp for the two configuration files; Client.cfg
// reports nothing, the file being ignored, deleted or kept aside). Besides
// crashes, a finding is a file read that does not come back the same when
// the program writes what it read and reads it again: a proxy setting, a
// set of bindings, or the settings a Client.cfg gave (compared as the
// program writes them).
#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/ChaineCourte.h"
#include "foundation/Fichier.h"
#include "http/AdminConfigHttp.h"
#include "http/confighttp/ProxyConfigHttp.h"
#include "link/ParametresClient.h"
#include "link/tests/GestionClientEssai.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "platform/OperationsFichiers.h"
#include "platform/Texte.h"
#include "tools/fuzz/Fuzz.h"

namespace FuzzFichiersDemarrage {

enum GenreFichier : uint8_t { gfProxy, gfLiaisons, gfClient, gfClientLocal, gfNombre };

void EcrireDans(const Chaine& AChemin, const uint8_t* AOctets, size_t ATaille) {
  const size_t separateur = AChemin.rfind(u'/');
  CreerRepertoires(AChemin.substr(0, separateur));
  if (!EcrireFichierAtomique(AChemin, std::string(reinterpret_cast<const char*>(AOctets), ATaille), false))
    Fuzz::Signaler("impossible d'écrire " + VersUtf8(AChemin));
}

void Supprimer(const Chaine& AChemin) { TFile::Delete(AChemin); }

// ---- proxy.txt

bool MemeProxy(const TProxyHttp& A, const TProxyHttp& B) {
  return A.Defini == B.Defini && A.AccesDirect == B.AccesDirect && A.Serveur == B.Serveur &&
         A.Exceptions == B.Exceptions;
}

void TesterProxy() {
  const TClass erreur = EExceptionConfigurationHttp::StaticClass();
  TProxyHttp lu;
  bool accepte = false;
  Fuzz::Tolerer({erreur}, [&] {
    lu = ProxyConfigHttp::Lire();
    accepte = true;
  });
  // The start applies the same file, refused alike.
  Fuzz::Tolerer({erreur}, [] { ProxyConfigHttp::Charger(); });
  if (!accepte || !lu.Defini) return;
  Fuzz::Tolerer({}, [&] { ProxyConfigHttp::Enregistrer(lu); });
  TProxyHttp relu;
  Fuzz::Tolerer({}, [&] { relu = ProxyConfigHttp::Lire(); });
  if (!MemeProxy(lu, relu)) Fuzz::Signaler("proxy relu autrement qu'il a été écrit : " + VersUtf8(lu.Serveur));
}

// ---- liaisons-certificats.txt

using TCleLiaison = std::tuple<Chaine, std::vector<uint8_t>, Chaine, Chaine>;

std::vector<TCleLiaison> Cles(const std::vector<TypeLiaisonCertificat>& ALiaisons) {
  std::vector<TCleLiaison> cles;
  for (const TypeLiaisonCertificat& l : ALiaisons)
    cles.emplace_back(l.MasqueReseau, l.HashCertificat, GUIDToString(l.AppId), l.NomMagasin);
  std::sort(cles.begin(), cles.end());
  return cles;
}

void TesterLiaisons() {
  std::vector<TypeLiaisonCertificat> liaisons;
  bool accepte = false;
  Fuzz::Tolerer({EExceptionConfigurationHttp::StaticClass()}, [&] {
    TAdminConfigHttp configuration;
    liaisons = configuration.ListerLiaisonsCertificats();
    accepte = true;
  });
  if (!accepte || liaisons.empty()) return;
  // The file written again by the program (the first binding taken away
  // and given back) reads as the same bindings.
  Fuzz::Tolerer({}, [&] {
    TAdminConfigHttp configuration;
    configuration.SupprimerLiaisonCertificat(liaisons.front());
    configuration.CreerLiaisonCertificat(liaisons.front());
    if (Cles(configuration.ListerLiaisonsCertificats()) != Cles(liaisons))
      Fuzz::Signaler("liaisons relues autrement qu'elles ont été écrites");
  });
}

// ---- Client.cfg

// What the program writes of the settings it holds.
std::vector<uint8_t> Ecrit(GestionClientEssai::TGestionClientEssai& AGestion) {
  const Chaine fichier = Fuzz::DossierFichiers() + u"Client.ecrit";
  if (!ParametresClient::EnregistrerFichier(fichier, &AGestion)) Fuzz::Signaler("Client.cfg non écrit");
  return Fuzz::LireFichier(fichier);
}

void TesterClient(const Chaine& AChemin) {
  IPtr<GestionClientEssai::TGestionClientEssai> gestion(new GestionClientEssai::TGestionClientEssai());
  ParametresClient::CreerServeursIP();
  // A file the reader cannot use reports nothing: it is ignored, deleted
  // when truncated, or kept aside untouched.
  Fuzz::Tolerer({}, [&] { ParametresClient::ChargerFichier(AChemin, gestion.get()); });
  if (!ParametresClient::FichierNonLu().empty() || !TFile::Exists(AChemin)) return;
  const std::vector<uint8_t> premier = Ecrit(*gestion);
  IPtr<GestionClientEssai::TGestionClientEssai> relue(new GestionClientEssai::TGestionClientEssai());
  ParametresClient::CreerServeursIP();
  const Chaine ecrit = Fuzz::DossierFichiers() + u"Client.ecrit";
  Fuzz::Tolerer({}, [&] { ParametresClient::ChargerFichier(ecrit, relue.get()); });
  if (!ParametresClient::FichierNonLu().empty()) Fuzz::Signaler("Client.cfg écrit par le programme non relu");
  if (Ecrit(*relue) != premier) Fuzz::Signaler("Client.cfg relu autrement qu'il a été écrit");
}

void TesterClientLocal() { Fuzz::Tolerer({}, [] { ParametresClient::LireOctetEcranLocal(); }); }

Chaine Chemin(GenreFichier AGenre) {
  switch (AGenre) {
    case gfProxy: return ProxyConfigHttp::FichierProxy();
    case gfLiaisons: return TAdminConfigHttp::FichierLiaisons();
    case gfClient: return Fuzz::DossierTravail() + u"Client.cfg";
    default: return ParametresClient::RepertoireLocal() + u"Client.cfg";
  }
}

void Graine(const std::string& ANom, GenreFichier AGenre, const std::vector<uint8_t>& AContenu) {
  Fuzz::Octets graine{static_cast<uint8_t>(AGenre)};
  graine.insert(graine.end(), AContenu.begin(), AContenu.end());
  Fuzz::EcrireGraine(ANom, graine);
}

void Graine(const std::string& ANom, GenreFichier AGenre, const std::string& AContenu) {
  Graine(ANom, AGenre, std::vector<uint8_t>(AContenu.begin(), AContenu.end()));
}

// The old format's 256-byte single-byte string.
void ChaineAncienne(std::vector<uint8_t>& AOctets, const std::string& ATexte) {
  AOctets.push_back(static_cast<uint8_t>(ATexte.size()));
  AOctets.insert(AOctets.end(), ATexte.begin(), ATexte.end());
  AOctets.resize(AOctets.size() + 255 - ATexte.size(), 0);
}

}  // namespace FuzzFichiersDemarrage

namespace FuzzFichiersDemarrage {

void InitialiserCible() {}

void EcrireGraines() {
  // The program's own writers: the proxy saved by the configuration tool,
  // bindings made through it, Client.cfg as the client screen saves it.
  for (const TProxyHttp& proxy : {TProxyHttp{true, true, u"", u""},
                                  TProxyHttp{true, false, u"relais.academie:8080", u"<local>;*.lycee.fr"}}) {
    ProxyConfigHttp::Enregistrer(proxy);
    Graine(proxy.AccesDirect ? "proxy-direct" : "proxy-relais", gfProxy,
           Fuzz::LireFichier(ProxyConfigHttp::FichierProxy()));
  }
  Supprimer(ProxyConfigHttp::FichierProxy());
  {
    TAdminConfigHttp configuration;
    TypeLiaisonCertificat liaison;
    liaison.HashCertificat.assign(20, 0x5A);
    TryStringToGUID(u"{23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}", liaison.AppId);
    liaison.MasqueReseau = u"0.0.0.0:8443";
    configuration.CreerLiaisonCertificat(liaison);
    liaison.MasqueReseau = u"[::1]:9443";
    liaison.NomMagasin = u"Perso";
    configuration.CreerLiaisonCertificat(liaison);
  }
  Graine("liaisons", gfLiaisons, Fuzz::LireFichier(TAdminConfigHttp::FichierLiaisons()));
  Supprimer(TAdminConfigHttp::FichierLiaisons());
  {
    IPtr<GestionClientEssai::TGestionClientEssai> gestion(new GestionClientEssai::TGestionClientEssai());
    ParametresClient::CreerServeursIP();
    const Chaine fichier = Fuzz::DossierFichiers() + u"Client.cfg";
    ParametresClient::EnregistrerFichier(fichier, gestion.get());
    Graine("client-vide", gfClient, Fuzz::LireFichier(fichier));
    Graine("client-local", gfClientLocal, Fuzz::LireFichier(fichier));
    TypeServeursIP serveur;
    serveur.NomMachine = u"serveur.lycee.fr";
    serveur.NomPort = u"49300";
    serveur.Designation = u"Serveur principal";
    ParametresClient::ServeursIP()->Creer(serveur);
    serveur.HorsEtablissement = 1;
    serveur.NumeroEtablissement = 2;
    serveur.NomMachine = u"annexe.lycée.fr";
    ParametresClient::ServeursIP()->Creer(serveur);
    ParametresClient::EnregistrerFichier(fichier, gestion.get());
    Graine("client-serveurs", gfClient, Fuzz::LireFichier(fichier));
    Fuzz::ViderDossierFichiers();
  }
  // The older format (version 10): single-byte strings and rows of 156
  // bytes, as its note lays them out; the program no longer writes it.
  std::vector<uint8_t> ancien{0xFE, 0xFF, 10, 0, 0, 0, 0, 0, 0, 0};
  ancien.resize(2 + 64 + 1, 0);
  ChaineAncienne(ancien, "55001");
  ancien.insert(ancien.end(), {1, 0});
  ChaineAncienne(ancien, "0");
  ancien.insert(ancien.end(), {1, 0, 0, 0});
  std::vector<uint8_t> ligne(156, 0);
  const std::string machine = "serveur";
  const std::string port = "49300";
  ligne[8] = static_cast<uint8_t>(machine.size());
  std::copy(machine.begin(), machine.end(), ligne.begin() + 9);
  ligne[69] = static_cast<uint8_t>(port.size());
  std::copy(port.begin(), port.end(), ligne.begin() + 70);
  ancien.insert(ancien.end(), ligne.begin(), ligne.end());
  Graine("client-ancien", gfClient, ancien);
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 1) return 0;
  const auto genre = static_cast<GenreFichier>(AOctets[0] % gfNombre);
  const Chaine chemin = Chemin(genre);
  EcrireDans(chemin, AOctets + 1, ATaille - 1);
  switch (genre) {
    case gfProxy: TesterProxy(); break;
    case gfLiaisons: TesterLiaisons(); break;
    case gfClient: TesterClient(chemin); break;
    default: TesterClientLocal(); break;
  }
  // Each input finds no file but its own.
  for (const GenreFichier autre : {gfProxy, gfLiaisons, gfClient, gfClientLocal}) Supprimer(Chemin(autre));
  ParametresClient::OublierFichierNonLu();
  Fuzz::ViderDossierFichiers();
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"fichiers_demarrage", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzFichiersDemarrage

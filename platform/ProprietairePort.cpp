#include "platform/ProprietairePort.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The socket inodes of the table's lines whose local port is APort; for TCP
// the listening sockets come first, as they are the ones that hold a port.
void InodesDuPort(const std::string& AFichier, bool ATcp, uint16_t APort, std::vector<std::string>& AEcoute,
                  std::vector<std::string>& AAutres) {
  std::ifstream table(AFichier);
  std::string ligne;
  std::getline(table, ligne);  // the titles
  while (std::getline(table, ligne)) {
    std::istringstream champs(ligne);
    std::string rang, local, distant, etat, files, minuteur, retransmissions, uid, delai, inode;
    if (!(champs >> rang >> local >> distant >> etat >> files >> minuteur >> retransmissions >> uid >> delai >> inode))
      continue;
    const size_t deuxPoints = local.rfind(':');
    if (deuxPoints == std::string::npos) continue;
    const std::string textePort = local.substr(deuxPoints + 1);
    unsigned port = 0;
    const auto [fin, erreur] = std::from_chars(textePort.data(), textePort.data() + textePort.size(), port, 16);
    if (erreur != std::errc() || fin != textePort.data() + textePort.size()) continue;
    if (port != APort || inode == "0") continue;
    // 0A: listening.
    if (ATcp && etat == "0A")
      AEcoute.push_back(inode);
    else
      AAutres.push_back(inode);
  }
}

std::string NomProgramme(const fs::path& AProcessus) {
  std::error_code erreur;
  const fs::path executable = fs::read_symlink(AProcessus / "exe", erreur);
  if (!erreur && !executable.filename().empty()) {
    std::string nom = executable.filename().string();
    // An executable replaced while running reads "<path> (deleted)".
    const std::string supprime = " (deleted)";
    if (nom.size() > supprime.size() && nom.compare(nom.size() - supprime.size(), supprime.size(), supprime) == 0)
      nom.resize(nom.size() - supprime.size());
    return nom;
  }
  std::ifstream commande(AProcessus / "comm");
  std::string nom;
  std::getline(commande, nom);
  return nom;
}

// The program of the first process that holds one of the sockets.
std::string ProgrammeDesInodes(const std::string& ARacine, const std::vector<std::string>& AInodes) {
  if (AInodes.empty()) return {};
  std::vector<std::string> liens;
  for (const std::string& inode : AInodes) liens.push_back("socket:[" + inode + "]");
  std::error_code erreur;
  for (const fs::directory_entry& processus : fs::directory_iterator(ARacine, erreur)) {
    const std::string pid = processus.path().filename().string();
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code erreurFd;
    fs::directory_iterator descripteurs(processus.path() / "fd", erreurFd);
    if (erreurFd) continue;
    for (const fs::directory_entry& descripteur : descripteurs) {
      std::error_code erreurLien;
      const std::string cible = fs::read_symlink(descripteur.path(), erreurLien).string();
      if (erreurLien) continue;
      for (const std::string& lien : liens)
        if (cible == lien) return NomProgramme(processus.path());
    }
  }
  return {};
}

}  // namespace

Chaine ProgrammeUtilisantPort(TypeProtocolePort AProtocole, uint16_t APort, const std::string& ARacine) {
  const bool tcp = AProtocole == TypeProtocolePort::Tcp;
  const std::string nom = tcp ? "tcp" : "udp";
  std::vector<std::string> ecoute, autres;
  InodesDuPort(ARacine + "/net/" + nom, tcp, APort, ecoute, autres);
  InodesDuPort(ARacine + "/net/" + nom + "6", tcp, APort, ecoute, autres);
  std::string programme = ProgrammeDesInodes(ARacine, ecoute);
  if (programme.empty()) programme = ProgrammeDesInodes(ARacine, autres);
  return DepuisUtf8(programme);
}

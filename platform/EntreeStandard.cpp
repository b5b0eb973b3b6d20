#include "platform/EntreeStandard.h"

#include <unistd.h>

#include <array>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <memory>

#include "platform/BoucleMessages.h"

namespace {

struct TLectureEntree {
  TLectureEntree() : Entree(ContexteBouclePrincipale()) {}
  boost::asio::posix::stream_descriptor Entree;
  std::array<char, 4096> Tampon{};
  std::string Partielle;
  std::function<void(const std::string&)> Ligne;
  std::function<void()> Fin;
};

void Lire(const std::shared_ptr<TLectureEntree>& ALecture) {
  ALecture->Entree.async_read_some(
      boost::asio::buffer(ALecture->Tampon), [ALecture](const boost::system::error_code& AErreur, size_t ALus) {
        for (size_t i = 0; i < ALus; ++i) {
          const char c = ALecture->Tampon[i];
          if (c == '\n') {
            const std::string ligne = std::move(ALecture->Partielle);
            ALecture->Partielle.clear();
            if (ALecture->Ligne) ALecture->Ligne(ligne);
          } else if (c != '\r') {
            ALecture->Partielle += c;
          }
        }
        if (AErreur) {
          if (!ALecture->Partielle.empty() && ALecture->Ligne) ALecture->Ligne(ALecture->Partielle);
          if (ALecture->Fin) ALecture->Fin();
          return;
        }
        Lire(ALecture);
      });
}

}  // namespace

void LireLignesEntreeStandard(std::function<void(const std::string&)> ALigne, std::function<void()> AFin) {
  auto lecture = std::make_shared<TLectureEntree>();
  lecture->Ligne = std::move(ALigne);
  lecture->Fin = std::move(AFin);
  // A descriptor of its own: closing it leaves the process's input alone.
  // An input the loop cannot wait on (a regular file, /dev/null) counts as
  // ended.
  boost::system::error_code erreur;
  lecture->Entree.assign(dup(STDIN_FILENO), erreur);
  if (erreur) {
    PosterSurThreadPrincipal([lecture] {
      if (lecture->Fin) lecture->Fin();
    });
    return;
  }
  Lire(lecture);
}

#include "platform/InfosFichiers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/CheminsSysteme.h"
#include "platform/ErreurSysteme.h"
#include "platform/HeureLocaleSysteme.h"

namespace {

constexpr double kSecondesParJour = 86400.0;
// 1970-01-01 in days since 1899-12-30.
constexpr double kJourUnix = 25569.0;

}  // namespace

TDateTime DateLocaleDepuisSysteme(int64_t ASecondes, int64_t ANanosecondes) {
  std::tm local{};
  if (!HeureLocaleSysteme(ASecondes, local)) return 0;
  // The local offset of that instant, daylight saving included.
  const int64_t locales = ASecondes + local.tm_gmtoff;
  return kJourUnix + (static_cast<double>(locales) + static_cast<double>(ANanosecondes) / 1e9) / kSecondesParJour;
}

bool LireInfosEntree(ChaineVue AChemin, TInfosEntree& AInfos, bool ASuivreLiens) {
  AInfos = TInfosEntree{};
  if (AChemin.empty()) {
    SetLastError(ENOENT);
    return false;
  }
  const std::string chemin = CheminNatif(AChemin);
  struct statx etat {};
  const int drapeaux = ASuivreLiens ? 0 : AT_SYMLINK_NOFOLLOW;
  if (::statx(AT_FDCWD, chemin.c_str(), drapeaux, STATX_BASIC_STATS | STATX_BTIME, &etat) != 0) {
    SetLastError(errno);
    return false;
  }
  AInfos.EstRepertoire = S_ISDIR(etat.stx_mode);
  AInfos.EstLienSymbolique = S_ISLNK(etat.stx_mode);
  AInfos.LectureSeule = !AInfos.EstLienSymbolique && (etat.stx_mode & 0222) == 0;
  AInfos.Taille = static_cast<int64_t>(etat.stx_size);
  AInfos.DerniereEcriture = DateLocaleDepuisSysteme(etat.stx_mtime.tv_sec, etat.stx_mtime.tv_nsec);
  AInfos.Creation = (etat.stx_mask & STATX_BTIME) != 0
                        ? DateLocaleDepuisSysteme(etat.stx_btime.tv_sec, etat.stx_btime.tv_nsec)
                        : AInfos.DerniereEcriture;
  return true;
}

bool PeutOuvrirEnLecture(ChaineVue AChemin) {
  const int descripteur = ::open(CheminNatif(AChemin).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descripteur < 0) {
    SetLastError(errno);
    return false;
  }
  ::close(descripteur);
  return true;
}

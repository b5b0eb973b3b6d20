#include "platform/RepertoiresPrives.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/CheminsSysteme.h"
#include "platform/ErreurSysteme.h"

bool CreerRepertoirePrive(ChaineVue AChemin) {
  const std::string chemin = CheminNatif(AChemin);
  if (::mkdir(chemin.c_str(), 0700) != 0) {
    SetLastError(errno);
    return false;
  }
  // The umask may only take bits away; make the mode exact.
  if (::chmod(chemin.c_str(), 0700) != 0) {
    SetLastError(errno);
    return false;
  }
  return true;
}

bool RenommerEntree(ChaineVue AAncien, ChaineVue ANouveau) {
  const std::string ancien = CheminNatif(AAncien);
  const std::string nouveau = CheminNatif(ANouveau);
  if (::renameat2(AT_FDCWD, ancien.c_str(), AT_FDCWD, nouveau.c_str(), RENAME_NOREPLACE) != 0) {
    SetLastError(errno);
    return false;
  }
  return true;
}

#pragma once
// A file opened for reading, only when it lies inside a root folder once
// every symbolic link on its way is resolved: what a server sends from a
// folder never comes from elsewhere, whatever a link inside the folder
// points to. The kernel walks the path beneath the root when it can
// (openat2); otherwise, and for the links it will not follow there (an
// absolute one), the check is made twice, on the resolved name before
// opening and on the file actually opened (its descriptor), so that a link
// swapped in between cannot lead out. Only regular files are opened (never a
// folder, a device or a pipe, which could block). Others may read and write
// the file meanwhile (no lock). One thread at a time.
#include <memory>
#include <string>
#include <utility>

#include "platform/DateHeure.h"
#include "platform/Flux.h"

struct stat;

// What a server needs to know of a file it may send: its last write (local
// time, cut to the whole second) and its validator (see
// TFluxFichierSousRacine::Validateur).
struct TEtatFichierServi {
  TDateTime DerniereEcritureSeconde = 0;
  std::string Validateur;
};

class TFluxFichierSousRacine : public TFileStream {
  MK_CLASSE(TFluxFichierSousRacine);

 public:
  // Nil when there is no such regular file, when it resolves outside
  // ARacine (or ARacine does not exist), or when ARacine or AFichier is
  // empty. A file that exists inside the root but cannot be opened raises
  // EFOpenError naming AFichier. "\" is taken as "/" in both names.
  static std::unique_ptr<TFluxFichierSousRacine> Ouvrir(ChaineVue ARacine, ChaineVue AFichier);
  // The same, for a file that no link may lead to: nil as well when any
  // name of AFichier below ARacine (a folder on the way, or the file) is a
  // symbolic link, whatever it points to; ARacine itself, and the folders
  // above it, may be links. Each name is opened beneath the folder opened
  // before it, never followed, so that a link put in place meanwhile is
  // refused as well.
  static std::unique_ptr<TFluxFichierSousRacine> OuvrirSansLien(ChaineVue ARacine, ChaineVue AFichier);
  // The state of the regular file AFichier names now, links followed,
  // without opening it (one look at the system): false when there is no
  // such regular file. It confines nothing: what it tells is only worth
  // comparing with the state of a file opened by the two forms above, a
  // validator equal to that file's meaning the very same file, unchanged
  // (a copy of its bytes is still its content).
  static bool LireEtat(ChaineVue AFichier, TEtatFichierServi& AEtat);

  // The file's last write as the system gave it at opening, local time, cut
  // to the whole second.
  TDateTime DerniereEcritureSeconde() const { return FDerniereEcritureSeconde; }
  // The file's state at opening, as one text: its device and inode, size,
  // and last write and change to the nanosecond. Bytes written into the
  // file, or another file put in its place, change it.
  const std::string& Validateur() const { return FValidateur; }

 private:
  // The stream over an opened regular file (its state in AEtat).
  static std::unique_ptr<TFluxFichierSousRacine> SurDescripteur(int ADescripteur, ChaineVue AFichier,
                                                                const struct stat& AEtat);
  TFluxFichierSousRacine(int ADescripteur, const Chaine& ANomFichier, TDateTime ADerniereEcriture,
                         std::string AValidateur)
      : TFileStream(ADescripteur, ANomFichier),
        FDerniereEcritureSeconde(ADerniereEcriture),
        FValidateur(std::move(AValidateur)) {}

  TDateTime FDerniereEcritureSeconde;
  std::string FValidateur;
};

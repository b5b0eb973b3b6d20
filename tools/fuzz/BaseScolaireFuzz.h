#pragma once
// The school base as the server holds it, for the targets that read its
// files and streams: the grades product's base object and its client-server
// base, with the product's parameters file and the product's formatter
// registry (what the server's base instanciator gives it, without the
// server's caches and services, which read nothing).
#include <cstdint>
#include <memory>
#include <vector>

#include "base/BaseXiVlm.h"
#include "foundation/Interface.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "tables/people/TableTrv_Authentifiant.h"

namespace BaseScolaireFuzz {

class TCoupleBaseScolaire {
 public:
  TCoupleBaseScolaire();
  ~TCoupleBaseScolaire();
  TCoupleBaseScolaire(const TCoupleBaseScolaire&) = delete;
  TCoupleBaseScolaire& operator=(const TCoupleBaseScolaire&) = delete;

  // The base's file name in the work folder ("Base" and the extension of
  // the parameters file).
  Chaine NomFichier() const;
  // Adds a few rows to tables of every kind of stored record reachable
  // without the main server (departments, towns, subjects).
  void AjouterLignes();

  IPtr<IInterface> Personnalisation;
  std::unique_ptr<TBaseXiVlm> BaseXi;
  std::unique_ptr<TNetBaseClientServeurVLM> Base;
};

// The couple of the targets that read a whole base, made once per process
// and reused from input to input, as the server reuses its base object when
// it reloads a base (making one takes longer than most reads).
TCoupleBaseScolaire& CoupleCommun();

// A person's ENT credential in the base: of the connection AConnexion,
// holding the login ALogin; its row number.
uint32_t CreerAuthentifiantENT(TBaseXiTrv& ABase, TypeGenreConnexion AConnexion, const Chaine& ALogin);

// A school base created, given rows and saved by the program; its file's
// bytes. AvecCommandes: change commands appended after the save, as a
// client-server base appends them.
std::vector<uint8_t> OctetsBaseScolaire(bool AAvecCommandes);

}  // namespace BaseScolaireFuzz

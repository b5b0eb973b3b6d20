#pragma once
// What the external files written under a base transaction held before it
// wrote them, kept with the transaction so that its rollback puts them
// back: a file rewritten gets its content from before the transaction's
// first write, a file it created goes. Rolling the rows back alone would
// leave the new contents on disk under rows that describe the old ones.
//
// A commit hands the contents to the enclosing transaction, whose own
// rollback must still undo them; the outermost commit forgets them. The
// contents are held in memory until then. Main thread only, as the
// transactions.
#include <cstdint>
#include <vector>

#include "datacore/InfosTransactionSupplementaire.h"

class ITransactionBase;

class TContenusPrecedentsFichiersExternes final : public TInfosTransactionSupplementaire {
  MK_CLASSE(TContenusPrecedentsFichiersExternes);

 public:
  // The information of ATransaction, added to it on first use.
  static TContenusPrecedentsFichiersExternes& De(ITransactionBase& ATransaction);

  // The file ANom below ARacine is about to be written: AExistait tells
  // whether it was there, AOctets what it held. Only the first note of a
  // file counts: its oldest content is the one to put back.
  void Noter(const Chaine& ARacine, const Chaine& ANom, bool AExistait, std::vector<uint8_t> AOctets);

  // The file put back: AOctets written whole when it existed (its folders
  // made again if need be), removed otherwise. False when that failed.
  static bool Remettre(const Chaine& ARacine, const Chaine& ANom, bool AExistait, const std::vector<uint8_t>& AOctets);

  // Puts every noted file back as it was, going past a file that cannot
  // be: the rollback of the rows goes on whatever the disk does.
  void Rollback(IInterface* ATransaction, TObject* AContexte) override;
  void Commit() override;

 private:
  explicit TContenusPrecedentsFichiersExternes(ITransactionBase* ATransaction);

  struct TContenu {
    Chaine Racine;
    Chaine Nom;
    bool Existait;
    std::vector<uint8_t> Octets;
  };

  ITransactionBase* FTransaction;  // the owner, not counted
  std::vector<TContenu> FContenus;
};

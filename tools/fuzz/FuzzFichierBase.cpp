// The single-file base read whole from its file (datacore/format-fichier-
// base.md): the file and base headers, the PARAM section, the DATA sections
// of the stored tables with their section headers and records, then the CMD
// sections (change commands, objects named by alias or class) replayed on
// the base. The base is the data core's own small one (a parameter block of
// two settings and a table of classes, datacore/tests/BaseTransEssai.h), so
// that the layout is fuzzed apart from the school tables' records.
#include <cstdint>
#include <vector>

#include "datacore/tests/BaseTransEssai.h"
#include "foundation/ExceptionNet.h"
#include "tools/fuzz/Fuzz.h"

namespace FuzzFichierBase {

const char16_t* const kNomFichier = u"Base.bmf";

std::vector<uint8_t> BaseEcrite(bool AAvecCommandes) {
  const Chaine chemin = Fuzz::DossierFichiers() + kNomFichier;
  {
    TContexteBT c;
    IPtr<IResultat> erreur;
    c.Base->CreerBase(chemin, {}, erreur, nullptr, 0, 0, nullptr, TInitialiseurNetBase());
    c.CreerClasse(u"A", 1);
    const uint32_t b = c.CreerClasse(u"Bé", 2);
    c.CreerClasse(u"C", 3);
    c.BaseXi->FClasses->Supprimer(b);
    c.BaseXi->FParametres->SetNombre(12);
    c.BaseXi->FParametres->SetLibelle(u"année");
    c.Base->Enregistrer(0, 0, erreur, nullptr, 0, nullptr);
    if (AAvecCommandes) {
      // A client-server base appends each validated change to its file.
      c.Base->SetModeClientServeur(true);
      c.Base->CreerNotifiantReseau(100, 10, 0);
      std::vector<TCommandeModification*> commandes{
          CommandeClasse(c.Base->NetXiClasses(), GMA_Creation, TypeClasseT{60, u"P", 1}),
          CommandeClasse(c.Base->NetXiClasses(), GMA_Creation, TypeClasseT{61, u"Q", 2})};
      c.Base->CommitCommandes(commandes, true, true);
    }
    c.Base->FermerBase(false, 0, nullptr, 0);
  }
  std::vector<uint8_t> octets = Fuzz::LireFichier(chemin);
  Fuzz::ViderDossierFichiers();
  return octets;
}

}  // namespace FuzzFichierBase

namespace FuzzFichierBase {

void InitialiserCible() {}

void EcrireGraines() {
  Fuzz::EcrireGraine("base", BaseEcrite(false));
  Fuzz::EcrireGraine("base-commandes", BaseEcrite(true));
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  {
    TContexteBT c;
    const Chaine chemin = Fuzz::EcrireFichier(kNomFichier, AOctets, ATaille);
    IPtr<IResultat> erreur;
    // Opening raises the EExceptionNet family, the base being closed;
    // smaller faults come back in the result.
    Fuzz::Tolerer({EExceptionNet::StaticClass()},
                  [&] { c.Base->Ouvrir(chemin, {}, erreur, nullptr, 0, 0, nullptr); });
    Fuzz::Tolerer({EExceptionNet::StaticClass()}, [&] { c.Base->FermerBase(false, 0, nullptr, 0); });
  }
  Fuzz::ViderDossierFichiers();
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"fichier_base", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzFichierBase

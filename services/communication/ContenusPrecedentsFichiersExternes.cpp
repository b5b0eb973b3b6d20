#include "services/communication/ContenusPrecedentsFichiersExternes.h"

#include <utility>

#include "datacore/I_BaseTrans.h"
#include "platform/FichiersSousRacine.h"

MK_DEFINIR_CLASSE(TContenusPrecedentsFichiersExternes, TInfosTransactionSupplementaire, nullptr)

namespace {

constexpr char16_t cNomInfos[] = u"CONTENUSPRECEDENTSFICHIERSEXTERNES";

}  // namespace

TContenusPrecedentsFichiersExternes::TContenusPrecedentsFichiersExternes(ITransactionBase* ATransaction)
    : TInfosTransactionSupplementaire(cNomInfos), FTransaction(ATransaction) {}

TContenusPrecedentsFichiersExternes& TContenusPrecedentsFichiersExternes::De(ITransactionBase& ATransaction) {
  if (auto* infos = dynamic_cast<TContenusPrecedentsFichiersExternes*>(ATransaction.GetInfosSupplementaires(cNomInfos)))
    return *infos;
  auto* infos = new TContenusPrecedentsFichiersExternes(&ATransaction);
  ATransaction.AjouterInfosSupplementaires({infos});
  return *infos;
}

void TContenusPrecedentsFichiersExternes::Noter(const Chaine& ARacine, const Chaine& ANom, bool AExistait,
                                                std::vector<uint8_t> AOctets) {
  for (const TContenu& contenu : FContenus)
    if (contenu.Racine == ARacine && contenu.Nom == ANom) return;
  FContenus.push_back({ARacine, ANom, AExistait, std::move(AOctets)});
}

bool TContenusPrecedentsFichiersExternes::Remettre(const Chaine& ARacine, const Chaine& ANom, bool AExistait,
                                                   const std::vector<uint8_t>& AOctets) {
  if (!AExistait) return FichiersSousRacine::Supprimer(ARacine, ANom) || !FichiersSousRacine::Existe(ARacine, ANom);
  Chaine repertoire;
  return FichiersSousRacine::CreerRepertoiresDuFichier(ARacine, ANom, repertoire) &&
         FichiersSousRacine::EcrireFichier(ARacine, ANom, AOctets.data(), AOctets.size());
}

void TContenusPrecedentsFichiersExternes::Rollback(IInterface*, TObject*) {
  // A file that cannot be put back keeps the content written; the copy
  // staged for the next reading of the base still holds the one it had
  // when the base was last saved.
  for (const TContenu& contenu : FContenus) Remettre(contenu.Racine, contenu.Nom, contenu.Existait, contenu.Octets);
  FContenus.clear();
}

void TContenusPrecedentsFichiersExternes::Commit() {
  const IPtr<ITransactionBase> englobante = FTransaction->GetTransactionEnglobante();
  if (englobante) {
    TContenusPrecedentsFichiersExternes& suivants = De(*englobante);
    for (TContenu& contenu : FContenus)
      suivants.Noter(contenu.Racine, contenu.Nom, contenu.Existait, std::move(contenu.Octets));
  }
  FContenus.clear();
}

#include "shell/ListeFournisseurLogStatistiques.h"

#include <algorithm>
#include <exception>

#include "foundation/CheminFichier.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Fichier.h"
#include "foundation/Repertoire.h"
#include "platform/CheminsSysteme.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/OperationsFichiers.h"
#include "shell/I_JournalEvenements.h"
#include "shell/ParametresServeurHttp.h"
#include "shell/RessourcesShell.h"

namespace {

// Under the data root, away from the parameter file, the journals and the
// bases that the data root also holds.
constexpr ChaineVue cRacineTransfertsParDefaut = u"Statistiques";

void SignalerTransfertLogHier(const Chaine& AMessage) {
  if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(u"Base", LoadResString(I_JournalEvenements_RS_PrioriteErreur), u"TransfererLogHier",
                               AMessage, 1);
}

// AChemin, absolute, lies inside ARacine (absolute, with its separator).
bool EstSousRacineTransferts(const Chaine& AChemin, const Chaine& ARacine) {
  return AChemin.size() >= ARacine.size() && AChemin.compare(0, ARacine.size(), ARacine) == 0;
}

}  // namespace

MK_DEFINIR_CLASSE(TListeFournisseurLogStatistiques, TObjetInterfacable, nullptr)

IPtr<IListeFournisseurLogStatistiques> GetListeFournisseurLogStatistiques() {
  return GetExtensionTypee<IListeFournisseurLogStatistiques>();
}

TListeFournisseurLogStatistiques::TListeFournisseurLogStatistiques(const Chaine& ASousRepertoire)
    : TObjetInterfacable(true), FSousRepertoire(ASousRepertoire) {}

bool TListeFournisseurLogStatistiques::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TListeFournisseurLogStatistiques, IListeFournisseurLogStatistiques>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TListeFournisseurLogStatistiques::Ajouter(const IPtr<IFournisseurLogStatistiques>& AFournisseur) {
  FFournisseurs.push_back(AFournisseur);
}

void TListeFournisseurLogStatistiques::Retirer(const IPtr<IFournisseurLogStatistiques>& AFournisseur) {
  auto position = std::find(FFournisseurs.begin(), FFournisseurs.end(), AFournisseur);
  if (position != FFournisseurs.end()) FFournisseurs.erase(position);
}

IPtr<IFournisseurLogStatistiques> TListeFournisseurLogStatistiques::Element(int32_t ANumero) {
  if (ANumero < 0 || ANumero >= Nombre()) return IPtr<IFournisseurLogStatistiques>();
  return FFournisseurs[static_cast<size_t>(ANumero)];
}

void TListeFournisseurLogStatistiques::TransfererLogHier(const Chaine& ARepertoire) {
  Chaine racine = FRacineTransferts;
  if (racine.empty()) racine = LireRacineTransfertsLogHier(GetExtensionTypee<IPersistanceParametresApplicatif>().get());
  if (racine.empty()) racine = TPath::Make(TDirectory::RacineDonnees(), Chaine(cRacineTransfertsParDefaut));
  racine = AvecSeparateurFinal(CheminComplet(racine));
  // "\" separators of an order written on Windows are separators here too.
  const Chaine repertoire = AvecSeparateurFinal(CheminComplet(TPath::Make(racine, AvecBarresObliques(ARepertoire))));
  if (!EstSousRacineTransferts(repertoire, racine)) {
    SignalerTransfertLogHier(Format(LoadResString(rsTransfertLogHierHorsRacine), {racine, ARepertoire}));
    return;
  }
  for (const IPtr<IFournisseurLogStatistiques>& fournisseur : FFournisseurs) {
    Chaine message;
    try {
      const Chaine source = fournisseur->GetNomFichierLogHier();
      if (!TFile::Exists(source)) continue;
      const Chaine cible = TPath::Make(TPath::Make(repertoire, FSousRepertoire), fournisseur->GetNom(), true);
      if (!TDirectory::Exists(cible) && !CreerRepertoires(cible)) {
        message = Format(LoadResString(rsTransfertLogHierCreationRepertoire), {cible});
      } else {
        const Chaine copie = TPath::Make(cible, source.substr(DossierDuChemin(source).size()));
        if (!CopierFichier(source, copie, false))
          message = Format(LoadResString(rsTransfertLogHierCopie), {source, copie});
      }
    } catch (const Exception& e) {
      message = e.Message();
    } catch (const std::exception& e) {
      message = DepuisUtf8(e.what());
    }
    if (!message.empty()) SignalerTransfertLogHier(message);
  }
}

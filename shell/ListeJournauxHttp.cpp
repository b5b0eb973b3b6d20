#include "shell/ListeJournauxHttp.h"

#include "foundation/XMLUtils.h"
#include "platform/Conversions.h"

namespace {

constexpr char16_t kNoeudActif[] = u"ACTIF";
constexpr int32_t kVersionNoeud = 1;

}  // namespace

MK_DEFINIR_CLASSE(TListeJournauxHttp, TObject, nullptr)
MK_DEFINIR_CLASSE(TListeJournauxHttp::TInfoJournal, TObject, nullptr)

TListeJournauxHttp::TListeJournauxHttp(const IPtr<IPersistanceParametresApplicatif>& APersistance)
    : FListeJournaux(true, false), FPersistance(APersistance) {}

TListeJournauxHttp::~TListeJournauxHttp() = default;

TListeJournauxHttp::TInfoJournal* TListeJournauxHttp::Info(const Chaine& ANom) const {
  return static_cast<TInfoJournal*>(FListeJournaux.Valeur(ANom));
}

void TListeJournauxHttp::AjouterJournal(const IPtr<IAdministrationJournal>& AJournal,
                                        const Chaine& ANomNoeudSauvegarde) {
  if (!AJournal) return;
  const Chaine nom = AJournal->GetNom();
  if (Info(nom)) return;
  FListeJournaux.Associer(nom, new TInfoJournal(AJournal, ANomNoeudSauvegarde));
  if (!ANomNoeudSauvegarde.empty()) Lire(nom);
}

IPtr<IAdministrationJournal> TListeJournauxHttp::GetJournal(const Chaine& ANom) const {
  TInfoJournal* info = Info(ANom);
  return info ? info->Journal : IPtr<IAdministrationJournal>();
}

TListeJournauxHttp::TypeListeAdminJournalHttp TListeJournauxHttp::GetListeJournaux() {
  TypeListeAdminJournalHttp liste;
  Chaine nom;
  TObject* valeur = nullptr;
  for (bool encore = FListeJournaux.PremierePaire(nom, valeur); encore;
       encore = FListeJournaux.PaireSuivante(nom, valeur)) {
    liste.push_back(static_cast<TInfoJournal*>(valeur)->Journal);
  }
  return liste;
}

void TListeJournauxHttp::Lire(const Chaine& ANom) {
  TInfoJournal* info = Info(ANom);
  if (!FPersistance || !info || info->NomNoeudSauvegarde.empty()) return;
  IDOMElement racine;
  FPersistance->Racine(racine);
  if (!racine) return;
  // The node is found by its exact name among the root's children, never
  // through an XPath built from the name.
  for (const IDOMNode& enfant : racine.Enfants()) {
    if (!enfant.EstElement() || enfant.NomNoeud() != info->NomNoeudSauvegarde) continue;
    Chaine texte;
    for (const IDOMNode& valeur : enfant.Enfants()) {
      if (valeur.EstElement() && valeur.NomNoeud() == kNoeudActif) {
        texte = XMLUtils::TexteDuNoeud(valeur);
        break;
      }
    }
    int32_t actif = 0;
    if (!TryStrToInt(texte, actif)) actif = 0;
    info->Journal->SetActif(actif > 0);
    return;
  }
}

void TListeJournauxHttp::Ecrire(const Chaine& ANom) {
  TInfoJournal* info = Info(ANom);
  if (!FPersistance || !info || info->NomNoeudSauvegarde.empty()) return;
  Ecrire(FPersistance, info->NomNoeudSauvegarde, info->Journal->GetActif());
}

void TListeJournauxHttp::Ecrire(const IPtr<IPersistanceParametresApplicatif>& APersistance,
                                const Chaine& ANomNoeudSauvegarde, bool AActif) {
  if (!APersistance || ANomNoeudSauvegarde.empty()) return;
  IDOMElement noeud;
  APersistance->NoeudAEcrire(ANomNoeudSauvegarde, kVersionNoeud, noeud, true);
  if (AActif) {
    IDOMNode actif;
    TXMLFormateur::AjouterElement(noeud, kNoeudActif, actif, -1, u"1");
  }
  APersistance->Enregistrer();
}

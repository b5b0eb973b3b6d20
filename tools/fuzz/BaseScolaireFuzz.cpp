#include "tools/fuzz/BaseScolaireFuzz.h"

#include "datacore/CommandeArticle.h"
#include "datacore/NetXi.h"
#include "datacore/tests/PersonnalisationEssai.h"
#include "platform/Texte.h"
#include "storage/settings/NetFichierParametresVLM.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tools/fuzz/Fuzz.h"

namespace BaseScolaireFuzz {

namespace {

TNetXi* NetXiDeTable(TNetBase* ABase, TXiClientServeur_* ATable) {
  for (int32_t i = 0; i < ABase->NbNetXi(); ++i)
    if (ABase->GetNetXi(i)->GetXi() == ATable) return ABase->GetNetXi(i);
  return nullptr;
}

}  // namespace

TCoupleBaseScolaire::TCoupleBaseScolaire() {
  // What the server's base instanciator tells the base: the product's
  // formatter registry; no hook.
  auto* personnalisation = new TPersonnalisationViraMelEssai();
  Personnalisation = IPtr<IInterface>(static_cast<IPersonnalisationNetBase*>(personnalisation));
  BaseXi.reset(TBaseXi::Creer<TBaseXiVlm>(0));
  Base = std::make_unique<TNetBaseClientServeurVLM>(0, nullptr, ClasseFichierParametres<TNetFichierParametresVLM>(),
                                                    nullptr, static_cast<IPersonnalisationNetBase*>(personnalisation),
                                                    0, BaseXi.get());
}

TCoupleBaseScolaire::~TCoupleBaseScolaire() {
  // The stored tables detach themselves from the tables: the base goes first.
  Base.reset();
  BaseXi.reset();
}

Chaine TCoupleBaseScolaire::NomFichier() const { return u"Base" + Base->GetFichierParametres()->GetExtension(); }

void TCoupleBaseScolaire::AjouterLignes() {
  auto* departements = static_cast<TXiDepartement*>(BaseXi->GetTable(TXiDepartement::StaticClass()));
  TypeDepartement departement{0, u"044", u"Loire-Atlantique"};
  const uint32_t numeroDepartement = departements->Creer(&departement);
  auto* villes = static_cast<TXiVille*>(BaseXi->GetTable(TXiVille::StaticClass()));
  for (const char16_t* nom : {u"Nantes", u"Saint-Herblain", u"Rezé"}) {
    TypeVille ville{0, nom, numeroDepartement, u"44109"};
    villes->Creer(&ville);
  }
  auto* matieres = static_cast<TXiMatiere*>(BaseXi->GetTable(TXiMatiere::StaticClass()));
  for (const char16_t* code : {u"MATHS", u"FRANC"}) {
    TypeMatiere matiere;
    matieres->InitialiserArticle(&matiere);
    matiere.Code = code;
    matiere.Libelle = code;
    matieres->Creer(&matiere);
  }
}

TCoupleBaseScolaire& CoupleCommun() {
  static TCoupleBaseScolaire* couple = new TCoupleBaseScolaire();
  return *couple;
}

uint32_t CreerAuthentifiantENT(TBaseXiTrv& ABase, TypeGenreConnexion AConnexion, const Chaine& ALogin) {
  TXiAuthentifiant& authentifiants = *ABase.XiAuthentifiant();
  TypeAuthentifiant authentifiant;
  authentifiants.InitialiserArticle(authentifiant);
  authentifiant.GenreAuthentifiant = GAut_ENT;
  authentifiant.GenreConnexion = AConnexion;
  authentifiant.Login.SetLogin(ALogin);
  authentifiant.Ident = authentifiants.NouvelIdent();
  return authentifiants.CreerArticle(authentifiant);
}

std::vector<uint8_t> OctetsBaseScolaire(bool AAvecCommandes) {
  TCoupleBaseScolaire couple;
  const Chaine chemin = Fuzz::DossierFichiers() + couple.NomFichier();
  IPtr<IResultat> erreur;
  couple.Base->CreerBase(chemin, {}, erreur, nullptr, 0, 0, nullptr, TInitialiseurNetBase());
  couple.AjouterLignes();
  couple.Base->Enregistrer(0, 0, erreur, nullptr, 0, nullptr);
  if (AAvecCommandes) {
    // A client-server base appends each change to its file as a command.
    couple.Base->SetModeClientServeur(true);
    auto* villes = couple.BaseXi->GetTable(TXiVille::StaticClass());
    TNetXi* netVilles = NetXiDeTable(couple.Base.get(), villes);
    if (netVilles != nullptr) {
      TypeVille ville{90, u"Orvault", 0, u"44114"};
      std::vector<TCommandeModification*> commandes{new TCommandeModificationArticle(
          netVilles, GMA_Creation, TArticleNetXiSerialise::CreerDepuisArticle(netVilles, &ville))};
      couple.Base->CommitCommandes(commandes, true, true);
    }
  }
  std::vector<uint8_t> octets = Fuzz::LireFichier(chemin);
  couple.Base->FermerBase(false, 0, nullptr, 0);
  Fuzz::ViderDossierFichiers();
  return octets;
}

}  // namespace BaseScolaireFuzz

#include "storage/structure/NetTableTrv_Groupe.h"

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Chaines.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"
#include "tables/structure/TableTrv_Niveau.h"

MK_COPIES_STOCKEES_LECTURE(TypeNetGroupeAvant21, TypeGroupe);
MK_COPIES_STOCKEES(TypeNetGroupe, TypeGroupe);
MK_COPIES_STOCKEES_LECTURE(TypeNetGroupeQELAvantTarvik, TypeGroupe);
MK_COPIES_STOCKEES_LECTURE(TypeNetGroupeTessarinVLMAvant11_0_0, TypeGroupe);

MK_DEFINIR_CLASSE(TNetGroupe, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetGroupeAvant21, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetGroupeQELAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetGroupeVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetGroupeVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetGroupeVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetGroupeTessarinVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxGroupe, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_GroupeNiveaux(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiNiveau()) : nullptr;
}

TXiClientServeur_* NetTableTrv_GroupeContrats(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiContrat()) : nullptr;
}

TXiClientServeur_* NetTableTrv_GroupeGroupesGEP(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiGroupeGEP()) : nullptr;
}

TXiGroupe* NetTableTrv_GroupeGroupes(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? base->XiGroupe() : nullptr;
}

// Short strings of packed records may sit at odd offsets: they are copied
// out before being read.
Chaine NetTableTrv_GroupeCourte16(const void* ANet, size_t AOffset) {
  return LireNonAligne<TypeChaineCourte16>(static_cast<const uint8_t*>(ANet) + AOffset).EnChaine();
}

Chaine NetTableTrv_GroupeCourte8(const void* ANet, size_t AOffset) {
  return LireNonAligne<TypeChaineCourte8>(static_cast<const uint8_t*>(ANet) + AOffset).EnChaine();
}

TypeOrigineCreationGroupe NetTableTrv_GroupeOrigine(TNetXi* ANetXi, IPtr<IResultat>& AErreur,
                                                    TypeOrigineCreationGroupe AOrigine) {
  return static_cast<TypeOrigineCreationGroupe>(
      ValeurEnumerationStockee(ANetXi, AErreur, static_cast<uint8_t>(AOrigine), 2, u"OrigineCreation"));
}

TypeGenreNotation NetTableTrv_GroupeGenreNotation(TNetXi* ANetXi, IPtr<IResultat>& AErreur, TypeGenreNotation AGenre) {
  return static_cast<TypeGenreNotation>(
      ValeurEnumerationStockee(ANetXi, AErreur, static_cast<uint8_t>(AGenre), 5, u"GenreNotation"));
}

// The fields that the current record and the one before 21 share.
template <class TNet>
void NetTableTrv_GroupeDepuisCourant(TNetXiTrv* ANetXi, const TNet& ANet, TypeGroupe& AArticle,
                                     IPtr<IResultat>& AErreur) {
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrv_GroupeOrigine(ANetXi, AErreur, ANet.OrigineCreation);
  AArticle.GenreNotation = NetTableTrv_GroupeGenreNotation(ANetXi, AErreur, ANet.GenreNotation);
  AArticle.NumeroNiveau =
      IdentVersNumero(NetTableTrv_GroupeNiveaux(ANetXi), ANet.IdentNiveau, false, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroGroupeGEP = IdentVersNumero(NetTableTrv_GroupeGroupesGEP(ANetXi), ANet.IdentGroupeGEP, false, 0, false,
                                             AErreur, ANetXi->GetXi());
  AArticle.NumeroContrat =
      IdentVersNumero(NetTableTrv_GroupeContrats(ANetXi), ANet.IdentContrat, false, 0, false, AErreur, ANetXi->GetXi());
}

// The grades formats: the stored name is the grades name, the timetable
// name is derived from it, unique among the groups already there.
void NetTableTrv_GroupeDepuisNomVIRAMEL(TNetXiTrv* ANetXi, uint32_t AIdent, const Chaine& ANom, TypeGroupe& AArticle) {
  AArticle.Ident = AIdent;
  AArticle.OrigineCreation = TXiGroupe::OrigineCreationDeNom(ANom);
  AArticle.NomVIRAMEL = ANom;
  TXiGroupe* groupes = NetTableTrv_GroupeGroupes(ANetXi);
  AArticle.NomQEL = groupes != nullptr ? groupes->GetNomQELUnique(ANom, 0) : ANom;
  AArticle.MAJAutoDepuisQEL = false;
}

void NetTableTrv_GroupeVLM(TNetXiTrv* ANetXi, uint32_t AIdent, const Chaine& ANom, TypeGenreNotation AGenreNotation,
                           TypeGroupe& AArticle, IPtr<IResultat>& AErreur) {
  NetTableTrv_GroupeDepuisNomVIRAMEL(ANetXi, AIdent, ANom, AArticle);
  AArticle.CreeDansQEL = false;
  AArticle.Visible = true;
  AArticle.GenreNotation = NetTableTrv_GroupeGenreNotation(ANetXi, AErreur, AGenreNotation);
}

}  // namespace

void TNetGroupe::ConvertirDepuisNet(const TypeNetGroupe& ANet, TypeGroupe& AArticle, IPtr<IResultat>& AErreur,
                                    uint8_t) {
  AErreur.reset();
  NetTableTrv_GroupeDepuisCourant(this, ANet, AArticle, AErreur);
}

void TNetGroupe::ConvertirVersNet(const TypeGroupe& AArticle, TypeNetGroupe& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                  uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentNiveau =
      NumeroVersIdent(NetTableTrv_GroupeNiveaux(this), AArticle.NumeroNiveau, false, 0, false, AErreur, GetXi());
  ANet.IdentContrat =
      NumeroVersIdent(NetTableTrv_GroupeContrats(this), AArticle.NumeroContrat, false, 0, false, AErreur, GetXi());
  ANet.IdentGroupeGEP =
      NumeroVersIdent(NetTableTrv_GroupeGroupesGEP(this), AArticle.NumeroGroupeGEP, false, 0, false, AErreur, GetXi());
}

void TNetGroupeAvant21::ConvertirDepuisNet(const TypeNetGroupeAvant21& ANet, TypeGroupe& AArticle,
                                           IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_GroupeDepuisCourant(this, ANet, AArticle, AErreur);
  AArticle.MAJAutoDepuisQEL = false;
}

void TNetGroupeQELAvantTarvik::ConvertirDepuisNet(const TypeNetGroupeQELAvantTarvik& ANet, TypeGroupe& AArticle,
                                                  IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const Chaine nom = NetTableTrv_GroupeCourte16(&ANet, offsetof(TypeNetGroupeQELAvantTarvik, Nom));
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = TXiGroupe::OrigineCreationDeNom(nom);
  AArticle.NomQEL = nom;
  Chaine nomVIRAMEL = NetTableTrv_GroupeCourte16(&ANet, offsetof(TypeNetGroupeQELAvantTarvik, NomVIRAMEL));
  if (Trim(nomVIRAMEL).empty()) nomVIRAMEL = nom;
  TXiGroupe* groupes = NetTableTrv_GroupeGroupes(this);
  // When every candidate is borne, the last one stays: the table's unique
  // index then refuses the row, which the read reports.
  if (groupes != nullptr) groupes->ChercherNomVIRAMELUnique(nomVIRAMEL, 0, nomVIRAMEL);
  AArticle.NomVIRAMEL = nomVIRAMEL;
  AArticle.CreeDansQEL = true;
  AArticle.NomGroupeGEP = NetTableTrv_GroupeCourte16(&ANet, offsetof(TypeNetGroupeQELAvantTarvik, NomGroupeGEP));
  AArticle.MAJAutoDepuisQEL = false;
  AArticle.NumeroNiveau =
      IdentVersNumero(NetTableTrv_GroupeNiveaux(this), ANet.IdentNiveau, false, 0, false, AErreur, GetXi());
  AArticle.NumeroGroupeGEP =
      IdentVersNumero(NetTableTrv_GroupeGroupesGEP(this), ANet.IdentGroupeGEP, false, 0, false, AErreur, GetXi());
  AArticle.NumeroContrat =
      IdentVersNumero(NetTableTrv_GroupeContrats(this), ANet.IdentContrat, false, 0, false, AErreur, GetXi());
}

void TNetGroupeVLMAvantTarvik::ConvertirDepuisNet(const TypeNetGroupeVLMAvantTarvik& ANet, TypeGroupe& AArticle,
                                                  IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_GroupeVLM(this, ANet.Ident, NetTableTrv_GroupeCourte16(&ANet, offsetof(TypeNetGroupeVLMAvantTarvik, Nom)),
                        ANet.GenreNotation, AArticle, AErreur);
  AArticle.NomGroupeGEP = NetTableTrv_GroupeCourte8(&ANet, offsetof(TypeNetGroupeVLMAvantTarvik, NomSCONET));
}

void TNetGroupeVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetGroupeVLMAvant12_0_0& ANet, TypeGroupe& AArticle,
                                                  IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_GroupeVLM(this, ANet.Ident, NetTableTrv_GroupeCourte16(&ANet, offsetof(TypeNetGroupeVLMAvant12_0_0, Nom)),
                        ANet.GenreNotation, AArticle, AErreur);
}

void TNetGroupeVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetGroupeVLMAvant11_0_0& ANet, TypeGroupe& AArticle,
                                                  IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_GroupeVLM(this, ANet.Ident, ANet.Nom.EnChaine(), ANet.GenreNotation, AArticle, AErreur);
}

void TNetGroupeTessarinVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetGroupeTessarinVLMAvant11_0_0& ANet,
                                                          TypeGroupe& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t AGenre) {
  AErreur.reset();
  const TypeNetCommande commande = NetCommandeDeGenre(AGenre);
  if (commande == TypeNetCommande::S) return;
  NetTableTrv_GroupeDepuisNomVIRAMEL(this, ANet.Ident, ANet.Nom.EnChaine(), AArticle);
  AArticle.GenreNotation = NetTableTrv_GroupeGenreNotation(this, AErreur, ANet.GenreNotation);
  CopierChampsDepuisNet(ANet, AArticle);
  // A group reaching the grade book is one the teacher took out of the
  // school's base.
  if (commande == TypeNetCommande::C) AArticle.EstExtrait = true;
}

void TGestionnaireArticlesInitiauxGroupe::InitialiserArticlesSpeciaux(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiGroupe* table = base->XiGroupe();
  if (table == nullptr) return;
  uint32_t numero = 0;
  try {
    numero = table->GetNumeroGroupeDOrigine(OCGr_Vide);
    if (numero == 0) {
      numero = table->GetNumeroGroupeDeNomQEL(Chaine());
      if (numero == 0) numero = table->GetNumeroGroupeDeNomVIRAMEL(Chaine());
      if (numero == 0 && !AServeur) {
        try {
          IPtr<IServiceGroupe> service;
          ServiceTrv_Groupe::ServiceGroupe(base->Services(), service);
          service->Creer(Chaine(), false, false, numero);
        } catch (...) {
          // A refused creation leaves the table without its empty group.
          numero = 0;
        }
      }
      if (numero != 0 && !AServeur) {
        TypeGroupe groupe;
        table->LireArticle(numero, groupe);
        groupe.OrigineCreation = OCGr_Vide;
        groupe.NomQEL.clear();
        groupe.NomVIRAMEL.clear();
        table->Modifier(numero, &groupe);
      }
    }
  } catch (...) {
    // A manager never raises: the group found so far is kept.
  }
  table->SetNumeroGroupeVide(numero);
}

TNetXi* TInstanciateurGroupe::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ChoisirClasse(
      ANetBase, ClasseNetXi<TNetGroupe>(),
      {FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetGroupeQELAvantTarvik>()),
       FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetGroupeTessarinVLMAvant11_0_0>(),
                    TypeConditionTessarin::Tessarin),
       FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetGroupeVLMAvant11_0_0>(), TypeConditionTessarin::NonTessarin),
       FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetGroupeVLMAvant12_0_0>()),
       FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetGroupeVLMAvantTarvik>())});
  // Below 21 every product stored the record without the automatic-update
  // flag, whatever the product.
  if (classe == ClasseNetXi<TNetGroupe>() && VersionInferieure(ANetBase, {21}))
    classe = ClasseNetXi<TNetGroupeAvant21>();
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiGroupe::StaticClass(), u"GROUPE", u".GRO",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiGroupe::StaticClass(),
                         new TGestionnaireArticlesInitiauxGroupe(ANetBase->GetBaseXi()));
  return netXi;
}

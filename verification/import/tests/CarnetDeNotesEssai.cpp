#include "verification/import/tests/CarnetDeNotesEssai.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "datacore/HookXi.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetXi.h"
#include "foundation/BaseCourante.h"
#include "datacore/Referencement.h"
#include "foundation/InfosChamps.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/TableauDynamique.h"
#include "tools/VerificationBase/VerificationBase.h"
#include "verification/import/ImportTessarinTable.h"
#include "verification/import/ImportateursReference.h"
#include "verification/import/TranslateurCle.h"
#include "verification/tests/BaseLueDuFluxEssai.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"

namespace CarnetDeNotesEssai {

namespace {

// Added to a reference while its table is renumbered: the rows that refer
// to the table go through values no article number reaches, so that two of
// them never hold the same key of a unique index between two rewrites.
constexpr uint32_t cDecalage = 0x40000000;

uint32_t Valeur(const void* ARecord, const TInfoChamp* AChamp) {
  uint32_t valeur;
  std::memcpy(&valeur, static_cast<const uint8_t*>(ARecord) + AChamp->Offset(), sizeof valeur);
  return valeur;
}

// Rewrites, in the rows of ATable whose reference AReference designates
// ADestination, the field's value through AValeur.
void Reecrire(TXiClientServeur_& ATable, TReferencement& AReference, TXiClientServeur_& ADestination,
              const std::function<uint32_t(uint32_t)>& AValeur) {
  TDynArray<uint32_t> numeros;
  ATable.GetNumerosArticles(numeros);
  void* copie = ATable.AllouerBufferTmp(true);
  for (int32_t i = 0; i < numeros.Length(); ++i) {
    const void* record = ATable.RecordDeNumero(numeros[i]);
    const uint32_t valeur = Valeur(record, AReference.Champ());
    if (valeur == 0 || AReference.TableDestination(record) != &ADestination) continue;
    ATable.DescriptionArticle().Copier(record, copie);
    const uint32_t nouvelle = AValeur(valeur);
    std::memcpy(static_cast<uint8_t*>(copie) + AReference.Champ()->Offset(), &nouvelle, sizeof nouvelle);
    if (!ATable.TXiCourant::Modifier(numeros[i], copie))
      throw Exception(u"Renumérotation : " + ATable.ClassName() + u" refuse la modification de son article " +
                      IntToStr(numeros[i]));
  }
  ATable.LibererBufferTmp(copie, true);
}

// Writes into ADans, table by table, the records of ADe that differ (the
// same tables, the same articles). Opening a file as the verification tool
// does lets the tables' managers of built-in articles run, which a stream
// read leaves alone: they give built-in origins to levels found by their
// label, that the school read by the tests does not have.
void RecopierArticles(TBaseXi& ADe, TBaseXi& ADans) {
  if (ADe.NbTables() != ADans.NbTables()) throw Exception(u"Recopie : les bases n'ont pas les mêmes tables");
  for (int32_t rang = 0; rang < ADe.NbTables(); ++rang) {
    TXiClientServeur_& de = *ADe.GetTableParRang(rang);
    TXiClientServeur_& dans = *ADans.GetTableParRang(rang);
    TDynArray<uint32_t> numeros;
    de.GetNumerosArticles(numeros);
    if (de.ClassType() != dans.ClassType() || numeros.Length() != static_cast<int32_t>(dans.NbArticles()))
      throw Exception(u"Recopie : la table " + de.ClassName() + u" diffère");
    void* copie = dans.AllouerBufferTmp(true);
    for (int32_t i = 0; i < numeros.Length(); ++i) {
      if (!dans.ArticleExiste(numeros[i])) throw Exception(u"Recopie : la table " + de.ClassName() + u" diffère");
      const void* record = de.RecordDeNumero(numeros[i]);
      if (de.GetInfosChamps()->CompareContenus(record, dans.RecordDeNumero(numeros[i])).empty()) continue;
      de.DescriptionArticle().Copier(record, copie);
      if (!dans.TXiCourant::Modifier(numeros[i], copie))
        throw Exception(u"Recopie : " + de.ClassName() + u" refuse la modification de son article " +
                        IntToStr(numeros[i]));
    }
    dans.LibererBufferTmp(copie, true);
  }
}

// A base number that no base of the list of open bases holds.
int32_t NumeroLibre(int32_t AApres) {
  int32_t numero = AApres + 1;
  while (ListeNetBases::NetBaseAssignee(numero)) ++numero;
  return numero;
}

// The grade book of these renumbered tables, made once per process: the
// generated school opened as the verification tool opens it, under a base
// number no fixture uses, given the records of the school as the tests read
// it, its tables renumbered in that order, and written to a file of the
// process's own folder, from which every grade book of the same tables is
// read anew. Renumbering each grade book again took a quarter of the
// import's tests.
const Chaine& FichierCarnet(const std::vector<Chaine>& AClassesRenumerotees) {
  static std::map<std::vector<Chaine>, Chaine> fichiers;
  const auto trouve = fichiers.find(AClassesRenumerotees);
  if (trouve != fichiers.end()) return trouve->second;
  const Chaine fichier = BaseScolaireVerifieeEssai::CopieDuFichierGenere(
      "carnet-renumerote-" + std::to_string(fichiers.size() + 1) + ".vlm");
  {
    const int32_t numeroLue = NumeroLibre(1);
    const BaseScolaireVerifieeEssai::TBaseLueDuFlux lue(BaseScolaireVerifieeEssai::FichierGenere(), numeroLue);
    VerificationBase::TBaseFichier carnet(fichier, true, NumeroLibre(numeroLue));
    RecopierArticles(*lue.Base(), *carnet.BaseXi());
    for (const Chaine& classe : AClassesRenumerotees) Renumeroter(*carnet.BaseXi(), *Table(*carnet.BaseXi(), classe));
    carnet.Enregistrer();
  }
  return fichiers.emplace(AClassesRenumerotees, fichier).first->second;
}

// The domain layer's bases by number, as the program keeps them while it
// holds both bases: the school (0) current, the grade book (1) reachable by
// its number; the previous ones given back at the end.
class TBasesDuDomaine {
 public:
  TBasesDuDomaine(TBaseXiVlm& AEcole, TBaseXiVlm& ACarnet)
      : FAnciennes(BaseXiVlm::BasesXiVlm()), FAncienneCourante(Stockage::BaseCourante) {
    BaseXiVlm::BasesXiVlm() = {&AEcole, &ACarnet};
    Stockage::ChangerBaseCourante(0);
  }
  ~TBasesDuDomaine() {
    BaseXiVlm::BasesXiVlm() = FAnciennes;
    Stockage::ChangerBaseCourante(FAncienneCourante);
  }
  TBasesDuDomaine(const TBasesDuDomaine&) = delete;
  TBasesDuDomaine& operator=(const TBasesDuDomaine&) = delete;

 private:
  std::vector<TBaseXiVlm*> FAnciennes;
  int32_t FAncienneCourante;
};

}  // namespace

// The grade book under base number 1, the school under 0.
struct TCarnetDeNotesEssai::TEtat {
  explicit TEtat(const std::vector<Chaine>& AClassesRenumerotees)
      : Carnet(FichierCarnet(AClassesRenumerotees), 1) {}
  BaseScolaireVerifieeEssai::TBaseLueDuFlux Carnet;
  BaseScolaireVerifieeEssai::TBaseScolaireVerifiee Ecole;
  TBasesDuDomaine Domaine{Ecole.Base(), *Carnet.Base()};
};

TCarnetDeNotesEssai::TCarnetDeNotesEssai() : TCarnetDeNotesEssai(ClassesTablesImportReference()) {}

TCarnetDeNotesEssai::TCarnetDeNotesEssai(const std::vector<Chaine>& AClassesRenumerotees)
    : FEtat(std::make_unique<TEtat>(AClassesRenumerotees)) {}

TCarnetDeNotesEssai::~TCarnetDeNotesEssai() = default;

TBaseXiVlm& TCarnetDeNotesEssai::Ecole() const { return FEtat->Ecole.Base(); }
TBaseXiVlm& TCarnetDeNotesEssai::Carnet() const { return *FEtat->Carnet.Base(); }

TEcoleCourante::TEcoleCourante(const TCarnetDeNotesEssai& ABases)
    : FAnciennes(BaseXiVlm::BasesXiVlm()), FAncienNumero(Stockage::BaseCourante) {
  BaseXiVlm::BasesXiVlm() = {&ABases.Ecole(), &ABases.Carnet()};
  Stockage::BaseCourante = 0;
}

TEcoleCourante::~TEcoleCourante() {
  BaseXiVlm::BasesXiVlm() = FAnciennes;
  Stockage::BaseCourante = FAncienNumero;
}

TXiClientServeur_* Table(TBaseXi& ABase, const Chaine& ANomClasse) {
  for (int32_t rang = 0; rang < ABase.NbTables(); ++rang)
    // The class's own name compared in place: the tests look tables up by
    // name at every step, and a copy of each table's name cost as much as
    // some of them.
    if (ANomClasse == ABase.GetTableParRang(rang)->ClassType()->Nom) return ABase.GetTableParRang(rang);
  throw Exception(u"Aucune table " + ANomClasse + u" dans la base");
}

TNetXi* NetXi(TBaseXi& ABase, const Chaine& ANomClasse) {
  auto* netXi = dynamic_cast<TNetXi*>(Table(ABase, ANomClasse)->GetNetXi().get());
  if (netXi == nullptr) throw Exception(u"La table " + ANomClasse + u" n'est pas stockée");
  return netXi;
}

uint32_t NumeroDeMemeIdent(TXiClientServeur_& ADans, TXiClientServeur_& ADe, uint32_t ANumero) {
  return ADans.GetNumeroDIdent(ADe.GetIdentDeNumero(ANumero));
}

void Renumeroter(TBaseXi& ABase, TXiClientServeur_& ATable) {
  TDynArray<uint32_t> numeros;
  ATable.GetNumerosArticles(numeros);
  const int32_t nombre = numeros.Length();
  if (nombre < 2) return;
  std::vector<void*> records;
  for (int32_t i = 0; i < nombre; ++i) {
    records.push_back(ATable.AllouerBufferTmp(true));
    ATable.CopierArticle(numeros[i], records.back());
  }
  for (int32_t i = 0; i < nombre; ++i)
    if (!ATable.TXiCourant::Supprimer(numeros[i]))
      throw Exception(u"Renumérotation : " + ATable.ClassName() + u" refuse une suppression");
  // Put back from the second on, the first last: every number changes,
  // free numbers being given lowest first.
  std::map<uint32_t, uint32_t> nouveaux;
  for (int32_t k = 1; k <= nombre; ++k) {
    const int32_t i = k % nombre;
    const uint32_t numero = ATable.TXiCourant::Creer(records[static_cast<size_t>(i)]);
    if (numero == 0) throw Exception(u"Renumérotation : " + ATable.ClassName() + u" refuse une création");
    nouveaux[numeros[i]] = numero;
  }
  for (void* record : records) ATable.LibererBufferTmp(record, true);
  for (int32_t rang = 0; rang < ABase.NbTables(); ++rang) {
    TXiClientServeur_& referencante = *ABase.GetTableParRang(rang);
    for (TReferencement* reference : referencante.Referencements()) {
      const auto* implementation = dynamic_cast<const TImplReferencement*>(reference);
      if (implementation != nullptr && implementation->ParIdent()) continue;
      std::vector<TXiClientServeur_*> destinations;
      reference->TablesDestination(destinations);
      if (std::find(destinations.begin(), destinations.end(), &ATable) == destinations.end()) continue;
      Reecrire(referencante, *reference, ATable, [](uint32_t AValeur) { return AValeur + cDecalage; });
      Reecrire(referencante, *reference, ATable, [&](uint32_t AValeur) {
        const auto trouve = nouveaux.find(AValeur - cDecalage);
        // A reference to no article stays one.
        return trouve != nouveaux.end() ? trouve->second : AValeur - cDecalage;
      });
    }
  }
}

uint32_t Ajouter(TXiClientServeur_& ATable, void* ARecord) {
  ATable.EcrireIdent(ARecord, ATable.NouvelIdent());
  const uint32_t numero = ATable.TXiCourant::Creer(ARecord);
  if (numero == 0) throw Exception(u"Ajout refusé par la table " + ATable.ClassName());
  return numero;
}

void Remplacer(TXiClientServeur_& ATable, uint32_t ANumero, void* ARecord) {
  ATable.EcrireIdent(ARecord, ATable.GetIdentDeNumero(ANumero));
  if (!ATable.TXiCourant::Modifier(ANumero, ARecord))
    throw Exception(u"Modification refusée par la table " + ATable.ClassName());
}

void Retirer(TXiClientServeur_& ATable, uint32_t ANumero) {
  if (ATable.EstReference(ANumero)) throw Exception(u"Article référencé dans la table " + ATable.ClassName());
  if (!ATable.TXiCourant::Supprimer(ANumero))
    throw Exception(u"Suppression refusée par la table " + ATable.ClassName());
}

void DefinirProprietaire(TBaseXi& ACarnet, uint32_t ANumeroProfesseur) {
  auto* carnet = dynamic_cast<TBaseXiTrv*>(&ACarnet);
  if (carnet == nullptr || carnet->ParametresPropriete() == nullptr)
    throw Exception(u"Le carnet de notes n'a pas de paramètres de propriété");
  carnet->ParametresPropriete()->SetIdentProfesseurProprietaire(
      ANumeroProfesseur != 0 ? Table(ACarnet, u"TXiProfesseur")->GetIdentDeNumero(ANumeroProfesseur) : 0);
}

void EnregistrerCorrespondancesParIdent(TCarnetDeNotesEssai& ABases, TTranslateurCle& ATranslateur,
                                        const Chaine& AClasse) {
  TXiClientServeur_& carnet = *Table(ABases.Carnet(), AClasse);
  TXiClientServeur_& ecole = *Table(ABases.Ecole(), AClasse);
  TDynArray<uint32_t> numeros;
  carnet.GetNumerosArticles(numeros);
  for (int32_t i = 0; i < numeros.Length(); ++i)
    if (const uint32_t numero = NumeroDeMemeIdent(ecole, carnet, numeros[i]))
      ATranslateur.AjouterCorrespondance(AClasse, numeros[i], numero);
}

IPtr<IResultat> ImporterArticle(TImportTessarinTable& AImportateur, TBaseXi& ACarnet, const Chaine& AClasse,
                                uint32_t ANumeroCarnet, TTranslateurCle& ATranslateur) {
  TNetXi* source = NetXi(ACarnet, AClasse);
  const TXiClientServeur_* table = source->GetXi();
  IPtr<IResultat> resultat;
  AImportateur.ImportDepuisTessarin(
      source, ANumeroCarnet, resultat, ATranslateur,
      table->ArticleExiste(ANumeroCarnet) ? table->RecordDeNumero(ANumeroCarnet) : nullptr);
  return resultat;
}

IPtr<IResultat> SupprimerArticle(TImportTessarinTable& AImportateur, TBaseXi& ACarnet, const Chaine& AClasse,
                                 const void* ARecord) {
  IPtr<IResultat> resultat;
  AImportateur.SupprimerArticleImportTessarin(NetXi(ACarnet, AClasse), ARecord, resultat);
  return resultat;
}

uint32_t CorrespondanceDe(const TTranslateurCle& ATranslateur, const Chaine& AClasse, uint32_t ANumeroCarnet) {
  uint32_t numero = 0;
  return ATranslateur.TrouverCorrespondance(AClasse, ANumeroCarnet, numero) ? numero : 0;
}

namespace {

class THookRefusSuppression : public THookXi {
 public:
  explicit THookRefusSuppression(TXi* AXi) : THookXi(AXi) { AXi->AjouterHook(this); }
  ~THookRefusSuppression() override { FXi->RetirerHook(this); }
  bool AvantSuppression(uint32_t, const void*) override { throw Exception(u"Suppression interdite par l'essai"); }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}
};

class THookRefusCreation : public THookXi {
 public:
  THookRefusCreation(TXi* AXi, TRefusCreation::TypeRefus ARefus) : THookXi(AXi), FRefus(ARefus) {
    AXi->AjouterHook(this);
  }
  ~THookRefusCreation() override { FXi->RetirerHook(this); }
  bool AvantCreation(uint32_t, const void*) override {
    if (FRefus == TRefusCreation::ExceptionProgramme) throw Exception(u"Création interdite par l'essai");
    if (FRefus == TRefusCreation::ExceptionEtrangere) throw std::runtime_error("panne hors du programme");
    return false;
  }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}

 private:
  TRefusCreation::TypeRefus FRefus;
};

}  // namespace

TRefusSuppression::TRefusSuppression(TXi* AXi) : FHook(std::make_unique<THookRefusSuppression>(AXi)) {}
TRefusSuppression::~TRefusSuppression() = default;

TRefusCreation::TRefusCreation(TXi* AXi, TypeRefus ARefus) : FHook(std::make_unique<THookRefusCreation>(AXi, ARefus)) {}
TRefusCreation::~TRefusCreation() = default;

}  // namespace CarnetDeNotesEssai

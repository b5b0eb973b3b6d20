#include "foundation/ResultatOperationTableau.h"

#include <vector>

#include "foundation/Erreur.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/OutilsSerialisation.h"
#include "foundation/RessourcesFondation.h"
#include "foundation/XiClientServeurBase.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatOperationTableau, TResultat, new TResultatOperationTableau)

TResultatOperationTableau::TResultatOperationTableau() = default;

TResultatOperationTableau::~TResultatOperationTableau() = default;

bool TResultatOperationTableau::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TResultatOperationTableau, IResultatOperationTableau, IEditionResultatOperationTableau>(
             this, AIID, AObj) ||
         TResultat::ChercherInterface(AIID, AObj);
}

bool TResultatOperationTableau::EstErreur() { return FNumerosEnErreur.Count() > 0; }

bool TResultatOperationTableau::EstAnnulation() {
  if (FNombreReussites != 0 || FNumerosAnnules.Count() == 0) return false;
  for (int32_t i = 0; i < FNumerosEnErreur.Count(); ++i)
    if (!FNumerosAnnules.Contient(FNumerosEnErreur.Element(i))) return false;
  return true;
}

int32_t TResultatOperationTableau::NombreReussites() { return FNombreReussites; }

TDynArray<uint32_t> TResultatOperationTableau::NumerosEnErreur() { return FNumerosEnErreur.VersTableau(); }

TDynArray<uint32_t> TResultatOperationTableau::NumerosAnnules() { return FNumerosAnnules.VersTableau(); }

int32_t TResultatOperationTableau::NombreErreurs() { return FNumerosEnErreur.Count(); }

bool TResultatOperationTableau::AjouterException(Exception& E, uint32_t ANumero, bool AContinuer) {
  IPtr<IResultat> resultat;
  if (auto* interface = dynamic_cast<IInterface*>(&E)) {
    if (const IPtr<IExceptionAvecResultat> avecResultat = Supports<IExceptionAvecResultat>(interface))
      resultat = avecResultat->GetResultat();
  }
  // An exception that carries no result is still a failure of its row: it
  // must not count as a success.
  if (!resultat) resultat = IPtr<IResultat>(new TErreur(E.Message()));
  AjouterResultatElement(resultat, ANumero, AContinuer);
  return true;
}

bool TResultatOperationTableau::AjouterResultatElement(const IPtr<IResultat>& AResultat, uint32_t ANumero,
                                                       bool AContinuer) {
  if (!AResultat) {
    ++FNombreReussites;
    return true;
  }
  if (Identite(AResultat.get()) != Identite(static_cast<IResultat*>(this))) TResultat::AjouterResultat(AResultat);
  const bool estErreur = AResultat->EstErreur();
  const bool estAnnulation = AResultat->EstAnnulation();
  if (!estErreur && !estAnnulation) {
    ++FNombreReussites;
    return true;
  }
  if (estAnnulation) FNumerosAnnules.Ajouter(ANumero);
  if (estErreur) {
    FNumerosEnErreur.Ajouter(ANumero);
    if (!AContinuer) Lever();
  }
  return false;
}

bool TResultatOperationTableau::GetResultatSiNecessaire(IPtr<IResultat>& AResultat, uint8_t AMode) {
  if (AMode == 2 || NombreResultats() > 0)
    AResultat = IPtr<IResultat>(static_cast<IResultatOperationTableau*>(this));
  else
    AResultat.reset();
  return static_cast<bool>(AResultat);
}

void TResultatOperationTableau::AjouterReussite() { ++FNombreReussites; }

void TResultatOperationTableau::AjouterNumeroEnErreur(uint32_t ANumero) { FNumerosEnErreur.Ajouter(ANumero); }

void TResultatOperationTableau::AjouterNumeroAnnule(uint32_t ANumero) { FNumerosAnnules.Ajouter(ANumero); }

void TResultatOperationTableau::AjouterResultat(const IPtr<IResultat>& AResultat) {
  TResultat::AjouterResultat(AResultat);
}

void TResultatOperationTableau::SetToleranceArticlesAbsents(bool AValeur) { FToleranceArticlesAbsents = AValeur; }

void TResultatOperationTableau::SetTable(const IPtr<IXiClientServeurBase>& ATable) { FTable = ATable; }

void TResultatOperationTableau::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  // Every ident is found before anything is written: a missing row leaves
  // no half-written result behind.
  std::vector<uint32_t> identsEnErreur, identsAnnules;
  const auto idents = [this](const TypeListeCardinal& ANumeros, std::vector<uint32_t>& AIdents) {
    if (ANumeros.Count() > 0 && !FTable) throw EWriteError(LoadResString(rsResultatTableauSansTable));
    for (int32_t i = 0; i < ANumeros.Count(); ++i) {
      const uint32_t numero = ANumeros.Element(i);
      AIdents.push_back(FToleranceArticlesAbsents ? FTable->GetIdentDeNumero(numero)
                                                  : FTable->GetIdentDeNumeroAvecException(numero));
    }
  };
  idents(FNumerosEnErreur, identsEnErreur);
  idents(FNumerosAnnules, identsAnnules);
  Chaine nomNetXi;
  if (FTable) {
    if (const IPtr<INetXiBase> netXi = FTable->GetNetXi()) nomNetXi = netXi->GetNom();
  }

  TResultat::Serialiser(AFormatter, AFormat);
  AFormatter->WriteString(nomNetXi);
  AFormatter->WriteInteger(FNombreReussites);
  for (const std::vector<uint32_t>* liste : {&identsEnErreur, &identsAnnules}) {
    AFormatter->WriteInteger(static_cast<int32_t>(liste->size()));
    for (uint32_t ident : *liste) AFormatter->WriteCardinal(ident);
  }
}

void TResultatOperationTableau::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TResultat::Deserialiser(AFormatter, AFormat);
  Chaine nomNetXi;
  ExigerLecture(AFormatter->ReadString(nomNetXi));
  FTable.reset();
  if (!nomNetXi.empty()) FTable = NetXiDuContexte(AFormatter, nomNetXi)->GetXiClientServeur();
  int32_t reussites = 0;
  ExigerLecture(AFormatter->ReadInteger(reussites));
  FNombreReussites = reussites;
  LireNumeros(AFormatter, FNumerosEnErreur);
  LireNumeros(AFormatter, FNumerosAnnules);
}

void TResultatOperationTableau::LireNumeros(IFormatter* AFormatter, TypeListeCardinal& ANumeros) {
  ANumeros.Vider();
  int32_t nombre = 0;
  ExigerLecture(AFormatter->ReadInteger(nombre));
  VerifierNombreElementsLu(AFormatter, nombre, 1);
  if (nombre > 0 && !FTable) throw EReadError(LoadResString(rsResultatTableauSansTable));
  for (int32_t i = 0; i < nombre; ++i) {
    uint32_t ident = 0;
    ExigerLecture(AFormatter->ReadCardinal(ident));
    ANumeros.Ajouter(FTable->GetNumeroDIdentAvecException(ident));
  }
}

namespace ResultatOperationTableau {

void NumerosEnErreurDe(IInterface* AResultat, TDynArray<uint32_t>& ANumeros) {
  ANumeros = TDynArray<uint32_t>();
  if (const IPtr<IResultatOperationTableau> resultat = Supports<IResultatOperationTableau>(AResultat))
    ANumeros = resultat->NumerosEnErreur();
}

}  // namespace ResultatOperationTableau

void DeclarerResultatOperationTableau() { TResultatOperationTableau::GetMetaInfoClasse(); }

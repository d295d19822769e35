/*
 * Edits a client's addresses through the screens and checks what reaches the Moradas table. An
 * address key is its number followed by its client's code, so a renumbering of either changes the
 * key while a form may be open on it. The tests change the store between opening a form and
 * tapping butOk, and expect the save to follow the new key, or to be refused with the typed text
 * kept. They also check the nova and alterada marks, by which getNovasMoradas finds what is still
 * to be sent.
 */
#include "Classes/Traducoes.h"
#include "dao/MoradaDAO.h"
#include "dao/Renumbering.h"
#include "dao/sql/Sql.h"
#include "views/clients/ClientsTest.h"

using namespace testing;
using dao::Morada;
using dao::MoradaDAO;

namespace {

struct Addresses : Clients
{
    // Ends on the list if the save succeeds. After a refusal the form stays open under the
    // message, so the caller has to go back and then cancel or try again.
    void change(int row, const QString &street)
    {
        tapRow("list", row);
        tap("butAlterar");
        type("txtMorada1", street);
        tap("butOk");
    }
};

TEST_F(Addresses, NewAddressStartsFromTheClientAndTakesTheNextFreeKey)
{
    // Number 41 of client 001 has the same key as number 4 of client 1001: both give "41001". The
    // client already has three addresses, so the new one has to skip 4 and take 5, key "51001".
    MoradaDAO::create({.chave = "41001", .numero = 41, .cliente = "001"});
    chooseAction(best, "Moradas");
    // No row is selected yet, so the change button must leave the list where it is.
    tap("butAlterar");
    EXPECT_EQ(screen(), "ClienteMoradas");
    tap("butNova");
    EXPECT_EQ(text("cboTipo"), "Department store");
    for (const QString field : {"Morada1", "Morada2", "CP", "Localidade"})
        type("txt" + field, field);
    tap("butOk");
    ASSERT_EQ(rowCount("list"), 4);
    change(3, "Changed");

    EXPECT_EQ(MoradaDAO::getMorada("51001"), (Morada{.chave = "51001",
                                                     .numero = 5,
                                                     .cliente = best,
                                                     .nome = stored(best).nome,
                                                     .morada1 = "Changed",
                                                     .morada2 = "Morada2",
                                                     .morada3 = "Localidade",
                                                     .codPostal = "CP",
                                                     .pais = "PT",
                                                     .tipo = 2,
                                                     .nova = true}));
}

TEST_F(Addresses, ChangeIsSavedUnderTheStoredKey)
{
    // As it is left when its client has been renumbered.
    Morada expected{.chave = "9-9999", .numero = 9, .cliente = best};
    // Number and client would give "91001", not the stored "9-9999". A save that rebuilt the key
    // would miss this row.
    MoradaDAO::create(expected);
    chooseAction(best, "Moradas");
    tapRow("list", 3);
    tap("butAlterar");
    choose("cboPais", "Spain");
    choose("cboTipo", "Chain");
    tap("butOk");

    expected.pais = "ES";
    expected.tipo = 3;
    expected.alterada = true;
    EXPECT_THAT(MoradaDAO::getNovasMoradas(), ElementsAre(expected));
}

TEST_F(Addresses, ChangeThatIsNotSavedSaysSoAndKeepsWhatWasTyped)
{
    chooseAction(best, "Moradas");
    // This has to come before breakTable, whose triggers would refuse the renumbering too. The
    // list still holds the old key.
    MoradaDAO::UpdateChaveNumero("11001", "71001", 7);
    breakTable("Moradas");
    for (const char *reason : {"Its key is gone", "The store fails"}) {
        change(0, reason);
        EXPECT_EQ(message(), Traduz("trad.ErroGravar")) << reason;
        back();
        EXPECT_EQ(text("txtMorada1"), reason);
        tap("butCancelar");
    }
    EXPECT_THAT(MoradaDAO::getNovasMoradas(), IsEmpty());
}

TEST_F(Addresses, NewAddressFollowsItsClientRenumberedMeanwhile)
{
    chooseAction(best, "Moradas");
    tap("butNova");
    type("txtMorada1", "Typed before the answer");
    dao::renumberClient(best, "7001");
    tap("butOk");
    EXPECT_EQ(screen(), "ClienteMoradas");
    const auto saved = MoradaDAO::getNovasMoradas();
    ASSERT_THAT(saved, SizeIs(1));
    EXPECT_EQ(saved[0].cliente, "7001");
    // The key has to be made from the new code as well, not just the client field.
    EXPECT_EQ(saved[0].chave, MoradaDAO::chave(saved[0].numero, "7001"));
    EXPECT_EQ(saved[0].morada1, "Typed before the answer");
}

TEST_F(Addresses, ChangeOpenWhenTheBackOfficeRenumbersTheAddressIsSavedOntoIt)
{
    MoradaDAO::create({.chave = "9" + QString(best), .numero = 9, .cliente = best, .nova = true});
    chooseAction(best, "Moradas");
    tapRow("list", 3);
    tap("butAlterar");
    type("txtMorada1", "Typed before the answer");
    // The answer accepts it under another key and number.
    dao::renumberAddresses({{"9" + QString(best), "4" + QString(best), 4}});
    // With nova cleared, the back office knows the address as "41001", so the save has to mark it
    // alterada rather than new.
    dao::Sql("UPDATE Moradas SET nova = 0").run();
    tap("butOk");

    EXPECT_EQ(screen(), "ClienteMoradas");
    const auto saved = MoradaDAO::getMorada("4" + QString(best));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->morada1, "Typed before the answer");
    EXPECT_TRUE(!saved->nova && saved->alterada);
    EXPECT_EQ(saved->numero, 4);
}

TEST_F(Addresses, ChangeOfOneOnItsWayWaitsForItsAnswer)
{
    chooseAction(best, "Moradas");
    change(0, "Sent");
    back();
    back();
    server.once("AdicionaMoradas", backoffice::Hold{});
    synchroniseInTheBackground("AdicionaMoradas");
    tap("entradaClientes");
    chooseAction(best, "Moradas");
    // The upload is still held here. Its answer will clear the marks, so a change saved now could
    // be taken as sent.
    change(0, "Typed while it was on its way");
    EXPECT_EQ(message(), Traduz("trad.MoradaEmEnvio"));
    back();
    EXPECT_EQ(MoradaDAO::getAllMoradas(best).at(0).morada1, "Sent");

    server.release();
    // The answer has arrived once nothing is left to send; the form is still open with its text,
    // and the same button now saves it.
    ASSERT_TRUE(waitUntilStored([] { return MoradaDAO::getNovasMoradas().isEmpty(); }));
    tap("butOk");
    EXPECT_EQ(screen(), "ClienteMoradas");
    EXPECT_EQ(MoradaDAO::getAllMoradas(best).at(0).morada1, "Typed while it was on its way");
}

TEST_F(Addresses, NewAddressIsNotSavedUnderACodeThatItsClientHasLost)
{
    chooseAction(best, "Moradas");
    tap("butNova");
    // The form still has the old code, which no longer belongs to a client, so saving would leave
    // an address without an owner.
    dao::ClienteDAO::UpdateCodigoCliente(best, "7001");
    tap("butOk");
    EXPECT_EQ(message(), Traduz("trad.ErroGravar"));
    EXPECT_THAT(MoradaDAO::getNovasMoradas(), IsEmpty());
}

} // namespace

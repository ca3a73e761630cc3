#pragma once

#include "devserver/role_record.h"
#include "support/app/server_fixture.h"

namespace ondavel::test {

// A full delivery contact, as a player saves one.
extern const DeliveryContact SAMPLE_CONTACT;

// A logged-in role whose shop web calls go to the local server: the web address and key, the server and the role
// set as the login leaves them.
class WebServerTest : public ServerTest {
protected:
    void SetUp() override;

    // Until every web call (and picture) has been answered.
    void answered();
    bool sending();
};

}  // namespace ondavel::test
